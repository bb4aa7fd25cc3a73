/*
 * Folder queries and creation straight through POSIX calls, with no state kept between calls. Only
 * listFolder passes on the system's reason for a failure; the others answer with a bool or an
 * empty string.
 */
#include "platform/FolderFiles.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/ListSort.h"

namespace ts {

std::optional<std::vector<std::string>> listFolder(const std::string& dir, const std::string& extension,
                                                   std::string& error) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (;;) {
        // readdir returns null both at the end and on failure, and only errno tells them apart; a
        // failed stat in the previous round may have left it set.
        errno = 0;
        const dirent* e = ::readdir(d);
        if (!e) break;
        const std::string name = e->d_name;
        if (name == "." || name == ".." || !hasExtension(name, extension)) continue;
        struct stat st;
        if (::stat(joinPath(dir, name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
    }
    // Saved before closedir can overwrite it.
    const int readError = errno;
    ::closedir(d);
    if (readError != 0) {
        error = std::strerror(readError);
        return std::nullopt;
    }
    ts::sortList(names);
    return names;
}

bool isFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool pathExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// For "/a/b/c" this tries "/a", "/a/b" and then the whole path; the search starts at 1 to step
// over the leading slash.
bool makeFolders(const std::string& path) {
    // Each parent in turn; one that exists already is no fault, the last check says.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0777);
    ::mkdir(path.c_str(), 0777);
    return isFolder(path);
}

std::string programFolder() {
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
    // readlink cuts a long path without saying so, so a completely filled buffer counts as
    // unknown.
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return {};
    const std::string exe(buf, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : exe.substr(0, slash);
}

}  // namespace ts
