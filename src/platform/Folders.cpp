/*
 * Lists the files in a folder, checks and makes folders, joins paths and finds the program's own
 * folder, asking the system afresh on each call. listFiles relies on joinPath and makeFolders on
 * isFolder; failures come back as false or an empty string.
 */
#include "platform/Folders.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ts {

bool isFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// For "/a/b" the search from index 1 passes over the root slash, makes "/a", then "/a/b".
bool makeFolders(const std::string& path) {
    // Each parent in turn; one that exists already is no fault, the last check says.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0777);
    ::mkdir(path.c_str(), 0777);
    return isFolder(path);
}

bool listFiles(const std::string& dir, std::vector<std::string>& names, std::string& error) {
    names.clear();
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
        error = std::strerror(errno);
        return false;
    }
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(d);
        if (!e) break;
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st;
        // stat needs the joined path, as a bare name would be looked up in the working directory.
        // A link whose target is gone fails here and is left out.
        if (::stat(joinPath(dir, name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
    }
    const int readError = errno;
    ::closedir(d);
    if (readError != 0) {
        error = std::strerror(readError);
        // Names gathered before the failure are dropped, so false comes with an empty list.
        names.clear();
        return false;
    }
    std::sort(names.begin(), names.end());
    return true;
}

std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::string programFolder() {
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return {};
    const std::string exe(buf, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : exe.substr(0, slash);
}

}  // namespace ts
