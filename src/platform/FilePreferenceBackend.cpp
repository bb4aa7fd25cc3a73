#include "platform/FilePreferenceBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace ts {

namespace {

// A few hundred keys make a few kilobytes; anything this big is not ours.
constexpr off_t kMaxBytes = 16 * 1024 * 1024;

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

// Fills `fault` when it fails.
bool readAll(int fd, std::string& text, std::string& fault) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        fault = std::string("cannot read: ") + std::strerror(errno);
        return false;
    }
    if (st.st_size > kMaxBytes) {
        fault = "file of " + std::to_string(st.st_size) + " bytes is far too large for a preference store";
        return false;
    }
    text.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    for (;;) {
        if (got == text.size()) text.resize(got + 4096);  // the file may have grown since fstat
        const ssize_t n = ::read(fd, &text[got], text.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            fault = std::string("cannot read: ") + std::strerror(errno);
            return false;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    text.resize(got);
    return true;
}

}  // namespace

FilePreferenceBackend::FilePreferenceBackend(std::string path)
    : path_(std::move(path)), tempPath_(path_ + ".tmp"), folder_(folderOf(path_)) {}

bool FilePreferenceBackend::read(std::map<std::string, PrefValue>& out, std::string& fault) {
    out.clear();
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;  // first launch
        fault = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    std::string text;
    const bool ok = readAll(fd, text, fault);
    ::close(fd);
    return ok && PreferenceStore::parse(text, out, fault);
}

bool FilePreferenceBackend::write(const std::map<std::string, PrefValue>& values) {
    const std::string text = PreferenceStore::serialize(values);
    const int fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failWrite("cannot create");
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return failWrite("cannot write");
    }
    if (::close(fd) != 0) return failWrite("cannot write");
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0) return failWrite("cannot rename");
    // Until the folder is synced the rename itself may not survive a power loss.
    if (!syncFolder()) {
        writeFault_ = std::string("cannot sync folder ") + folder_ + ": " + std::strerror(errno);
        return false;
    }
    writeFault_.clear();
    return true;
}

bool FilePreferenceBackend::failWrite(const char* step) {
    writeFault_ = std::string(step) + " " + tempPath_ + ": " + std::strerror(errno);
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

std::string FilePreferenceBackend::keepAside() {
    char stamp[32] = "unknown-time";
    const std::time_t now = std::time(nullptr);
    std::tm utc {};
    if (::gmtime_r(&now, &utc)) std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &utc);
    const std::string base = path_ + ".damaged-" + stamp;
    // The game is the only writer in its data folder, so a free name stays free until the rename.
    for (int n = 1; n <= 1000; ++n) {
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        struct stat st {};
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (errno != ENOENT || ::rename(path_.c_str(), aside.c_str()) != 0) return {};
        syncFolder();
        return aside;
    }
    return {};
}

}  // namespace ts
