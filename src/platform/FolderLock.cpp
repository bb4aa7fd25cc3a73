/*
 * Holds the folder through an flock on an open descriptor kept in fd_, so closing that descriptor
 * is what lets go.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/FolderFiles.h"

namespace ts {

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLock::Take FolderLock::take(const std::string& folder, const std::string& name, std::string& why) {
    const std::string path = joinPath(folder, name);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        why = "cannot open " + path + ": " + std::strerror(errno);
        return Take::Unavailable;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Take::Busy;
        why = "cannot lock " + path + ": " + std::strerror(err);
        return Take::Unavailable;
    }
    // The earlier lock goes only now, so a failed take leaves it held.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return Take::Held;
}

}  // namespace ts
