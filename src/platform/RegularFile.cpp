/*
 * Opens a path without waiting and keeps the descriptor only when it belongs to a regular file.
 * The open uses O_NONBLOCK, fstat then judges what was opened, and the flag is dropped again
 * before the descriptor is handed out. appendToRegularFile goes through the same check and wraps
 * the descriptor in a stdio stream.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ts {

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "of an unknown kind";
}

}  // namespace

FileOpen openRegularFile(const std::string& path, int flags, int& fd, std::string& error) {
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Saved at once, because the stat below may overwrite errno.
        const int err = errno;
        // Opened to write, a FIFO nobody reads fails at once (ENXIO): say what it is.
        struct stat st {};
        if (err == ENXIO && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            error = std::string("not a regular file (") + kindOf(st.st_mode) + ")";
            return FileOpen::NotRegular;
        }
        error = std::string("cannot open: ") + std::strerror(err);
        // ENOENT also covers a missing folder on the way to the file, even with O_CREAT.
        return err == ENOENT ? FileOpen::Missing : FileOpen::Failed;
    }
    struct stat st {};
    const bool stated = ::fstat(fd, &st) == 0;
    // A folder opened with O_RDONLY gets this far and gives NotRegular; with O_WRONLY the open
    // itself fails, giving Failed.
    if (!stated || !S_ISREG(st.st_mode)) {
        error = stated ? std::string("not a regular file (") + kindOf(st.st_mode) + ")"
                       : std::string("cannot stat: ") + std::strerror(errno);
        ::close(fd);
        fd = -1;
        return stated ? FileOpen::NotRegular : FileOpen::Failed;
    }
    // Regular files never block; later reads and writes behave as usual all the same.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return FileOpen::Opened;
}

std::FILE* appendToRegularFile(const std::string& path, std::string& error) {
    int fd = -1;
    if (openRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, fd, error) != FileOpen::Opened) return nullptr;
    // On success the stream owns the descriptor and fclose closes it; on failure it is still ours
    // to close.
    std::FILE* f = ::fdopen(fd, "a");
    if (!f) {
        error = std::string("cannot open: ") + std::strerror(errno);
        ::close(fd);
    }
    return f;
}

}  // namespace ts
