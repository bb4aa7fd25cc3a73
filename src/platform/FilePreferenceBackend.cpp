#include "platform/FilePreferenceBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/WholeFile.h"

namespace ts {

namespace {

// A few hundred keys make a few kilobytes; anything this big is not ours.
constexpr size_t kMaxBytes = 16 * 1024 * 1024;

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FilePreferenceBackend::FilePreferenceBackend(std::string path)
    : path_(std::move(path)), previousPath_(path_ + ".previous"), tempPath_(path_ + ".tmp-" + std::to_string(::getpid())), folder_(folderOf(path_)) {}

std::string FilePreferenceBackend::describe(Generation generation) const {
    return generation == Generation::Current ? path_ : previousPath_;
}

PreferenceBackend::ReadResult FilePreferenceBackend::read(Generation generation,
                                                          std::map<std::string, PrefValue>& out, std::string& fault) {
    out.clear();
    std::string text;
    const FileRead read = readWholeFile(describe(generation), kMaxBytes, text, fault);
    if (read == FileRead::Missing) return ReadResult::Missing;
    if (read == FileRead::TooLarge) fault += ", far too large for a preference store";
    return read == FileRead::Read && PreferenceStore::parse(text, out, fault) ? ReadResult::Read : ReadResult::Damaged;
}

bool FilePreferenceBackend::write(const std::map<std::string, PrefValue>& values) {
    const std::string text = PreferenceStore::serialize(values);
    // The temporary name is this process's own: whatever holds it (a dead game's half-written
    // store, a FIFO or a link put there) goes, and the file is made anew, never opened.
    ::unlink(tempPath_.c_str());
    const int fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return failWrite("cannot create", tempPath_);
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return failWrite("cannot write", tempPath_);
    }
    if (::close(fd) != 0) return failWrite("cannot write", tempPath_);
    // From here on one of the two names always holds a whole store. No current file (a first
    // save, or the damaged one was kept aside) leaves the previous one as it is.
    if (::rename(path_.c_str(), previousPath_.c_str()) != 0 && errno != ENOENT)
        return failWrite("cannot rename", path_);
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0) return failWrite("cannot rename", tempPath_);
    // Until the folder is synced the renames themselves may not survive a power loss.
    if (!syncFolder()) {
        writeFault_ = std::string("cannot sync folder ") + folder_ + ": " + std::strerror(errno);
        return false;
    }
    writeFault_.clear();
    return true;
}

bool FilePreferenceBackend::failWrite(const char* step, const std::string& path) {
    writeFault_ = std::string(step) + " " + path + ": " + std::strerror(errno);
    ::unlink(tempPath_.c_str());
    return false;
}

bool FilePreferenceBackend::syncFolder() const {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Some file systems cannot sync a folder at all; that is as durable as they get.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    const int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

std::string FilePreferenceBackend::keepAside(Generation generation) {
    char stamp[32] = "unknown-time";
    const std::time_t now = std::time(nullptr);
    std::tm utc {};
    // Digits only, so no locale's strftime is needed (the web build would ship one for this).
    if (::gmtime_r(&now, &utc))
        std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                      utc.tm_hour, utc.tm_min, utc.tm_sec);
    const std::string& path = describe(generation);
    const std::string base = path + ".damaged-" + stamp;
    // The game is the only writer in its data folder, so a free name stays free until the rename.
    for (int n = 1; n <= 1000; ++n) {
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        struct stat st {};
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (errno != ENOENT || ::rename(path.c_str(), aside.c_str()) != 0) return {};
        syncFolder();
        return aside;
    }
    return {};
}

}  // namespace ts
