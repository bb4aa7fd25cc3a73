// The file calls of platform/WholeFile.h, FolderFiles.h and RegularFile.h in the page, which
// is built without emscripten's file system: reads come from the content package, writes are
// refused.
#include <emscripten.h>

#include <cstdio>
#include <string_view>

#include "platform/FolderFiles.h"
#include "platform/PackedFiles.h"
#include "platform/RegularFile.h"
#include "platform/WholeFile.h"
#include "platform/web/ContentPackage.h"

namespace {

// The one package behind every call here, built on first use.
ts::PackedFiles& package() {
    static ts::PackedFiles files;
    return files;
}

// `path` inside the package: "/content/levels/a.json" is "levels/a.json", "/content" is "".
// False for anything outside it.
bool inPackage(const std::string& path, std::string_view& inside) {
    // The result is a view into `path`, so it must not outlive that string.
    const std::string_view mount = ts::kContentMount, p = path;
    if (p.substr(0, mount.size()) != mount) return false;
    inside = p.substr(mount.size());
    // "/content/" also ends up as "", since its slash is removed below.
    if (inside.empty()) return true;
    // Without this check "/contents/a.json" would pass as a path in the package, because it begins
    // with the same letters as the mount.
    if (inside[0] != '/') return false;
    inside.remove_prefix(1);
    return true;
}

const char* const kMissing = "cannot open: No such file or directory";
const char* const kNoWrites = "the page keeps no files";

}  // namespace

// clang-format off
EM_JS(int, ts_content_package_size, (), {
    const p = Module["contentPackage"];
    return p ? p.byteLength : -1;
});
// The package's bytes into the program's memory; the page's copy is let go.
EM_JS(void, ts_content_package_take, (char* to), {
    HEAPU8.set(new Uint8Array(Module["contentPackage"]), to);
    Module["contentPackage"] = null;
});
// clang-format on

namespace ts {

// Must run before the reads below can find any content. It takes the bytes from the page, so a
// later call sees no package and mounts the empty one.
bool mountContentPackage(std::string& error) {
    const int size = ts_content_package_size();
    // A negative size means the page has no package. A package of zero bytes is not this case: it
    // goes on to be parsed as empty text.
    if (size < 0) return package().read("tallstack-package 1\n\n", error);
    // Sized before the copy, because the JS side writes straight into this buffer.
    std::string bytes(static_cast<size_t>(size), '\0');
    if (size > 0) ts_content_package_take(bytes.data());
    if (package().read(std::move(bytes), error)) return true;
    // The empty package replaces the damaged one; its message goes to a separate string so that
    // `error` keeps the reason for the failure.
    std::string ignored;
    package().read("tallstack-package 1\n\n", ignored);
    return false;
}

FileRead readWholeFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error) {
    // Cleared first, so `text` is empty on every result but Read.
    text.clear();
    std::string_view inside;
    if (!inPackage(path, inside)) {
        error = kMissing;
        return FileRead::Missing;
    }
    const auto bytes = package().file(inside);
    if (!bytes) {
        // A path that names no file may still name a folder, which is reported as NotRegular
        // rather than Missing.
        error = package().isFolder(inside) ? "not a regular file (a folder)" : kMissing;
        return package().isFolder(inside) ? FileRead::NotRegular : FileRead::Missing;
    }
    // The limit is inclusive: with maxBytes 10, a file of 10 bytes is read and one of 11 is
    // TooLarge.
    if (bytes->size() > maxBytes) {
        error = "more than " + std::to_string(maxBytes) + " bytes";
        return FileRead::TooLarge;
    }
    text.assign(bytes->data(), bytes->size());
    return FileRead::Read;
}

bool fileReadable(const std::string& path) {
    std::string_view inside;
    return inPackage(path, inside) && package().file(inside).has_value();
}

std::optional<std::vector<std::string>> listFolder(const std::string& dir, const std::string& extension,
                                                   std::string& error) {
    std::string_view inside;
    // A missing folder gives nullopt with an error, while a folder with no matching names gives an
    // empty list.
    if (!inPackage(dir, inside) || !package().isFolder(inside)) {
        error = "No such file or directory";
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (std::string& name : package().list(inside))
        if (hasExtension(name, extension)) names.push_back(std::move(name));
    return names;
}

bool isFolder(const std::string& path) {
    std::string_view inside;
    return inPackage(path, inside) && package().isFolder(inside);
}

bool pathExists(const std::string& path) {
    std::string_view inside;
    return inPackage(path, inside) && (package().isFolder(inside) || package().file(inside));
}

// False for every path, even a folder that exists in the package.
bool makeFolders(const std::string&) { return false; }

std::string programFolder() { return {}; }

// The int reference is left untouched, so callers must check the result before using it.
FileOpen openRegularFile(const std::string&, int, int&, std::string& error) {
    error = kNoWrites;
    return FileOpen::Failed;
}

std::FILE* appendToRegularFile(const std::string&, std::string& error) {
    error = kNoWrites;
    return nullptr;
}

}  // namespace ts
