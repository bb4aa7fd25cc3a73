#pragma once
// A folder of files held in one buffer: the web page's content arrives as one download
// (web/pack-content.mjs writes it) and is read from memory, without a file system. The
// package is outside data: a damaged one is refused whole, with a reason naming the line.
//
//   tallstack-package 1
//   SIZE PATH          one line a file, PATH relative ("levels/level01.json")
//   (an empty line)
//   the files' bytes, one after the other in the order listed

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

class PackedFiles {
public:
    // Takes a package's bytes. A damaged package leaves this holding nothing and `error`
    // saying where ("line 3: ...") or what is short.
    bool read(std::string bytes, std::string& error);

    // The bytes of the file at `path` (as listed), or nothing.
    std::optional<std::string_view> file(std::string_view path) const;
    // Whether `path` is a folder of the package: "" is its root, "levels" one holding files.
    bool isFolder(std::string_view path) const;
    // The names of the files right in `folder`, sorted byte by byte.
    std::vector<std::string> list(std::string_view folder) const;

private:
    struct Entry {
        std::string path;
        size_t offset = 0, size = 0;
    };
    // The first entry whose path is not before `path`.
    std::vector<Entry>::const_iterator from(std::string_view path) const;

    std::string bytes_;
    std::vector<Entry> entries_;  // sorted by path, byte by byte
};

}  // namespace ts
