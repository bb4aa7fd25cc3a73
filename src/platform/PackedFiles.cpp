/*
 * Reads a package held in one string: a header line, a list of "SIZE PATH" lines closed by an
 * empty line, then the files' bytes back to back in list order. read() checks it all and keeps the
 * entries sorted by path, and file(), isFolder() and list() find their place in them by binary
 * search. A failed read leaves the package empty.
 */
#include "platform/PackedFiles.h"

#include <algorithm>
#include <cstdint>

namespace ts {

namespace {

constexpr std::string_view kHeader = "tallstack-package 1\n";

// A path the package may hold: relative, '/' between parts, no empty, "." or ".." part, no
// control character.
bool plainPath(std::string_view path) {
    if (path.empty()) return false;
    size_t start = 0;
    for (;;) {
        // With no further slash, min turns npos into the path's size, so the last part is checked
        // like the others. "a/" fails here, as its last part is empty.
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == path.size()) break;
        start = slash + 1;
    }
    // The cast matters where char is signed: bytes above 0x7f would be negative and count as
    // control characters.
    return std::none_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// A size in decimal, without sign or leading zero, of up to 12 digits.
bool readSize(std::string_view text, uint64_t& out) {
    // Twelve digits cannot overflow 64 bits, so the loop below needs no check. "0" passes, "007"
    // does not.
    if (text.empty() || text.size() > 12 || (text.size() > 1 && text[0] == '0')) return false;
    out = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + static_cast<uint64_t>(c - '0');
    }
    return true;
}

}  // namespace

bool PackedFiles::read(std::string bytes, std::string& error) {
    bytes_.clear();
    entries_.clear();
    const std::string_view all(bytes);
    if (all.substr(0, kHeader.size()) != kHeader) {
        error = "not a content package (line 1 is not \"tallstack-package 1\")";
        return false;
    }
    std::vector<Entry> entries;
    size_t at = kHeader.size(), line = 2, total = 0;
    for (;; ++line) {
        const size_t end = all.find('\n', at);
        if (end == std::string_view::npos) {
            error = "line " + std::to_string(line) + ": the list of files does not end (no empty line)";
            return false;
        }
        const std::string_view text = all.substr(at, end - at);
        at = end + 1;
        if (text.empty()) break;
        const size_t space = text.find(' ');
        uint64_t size = 0;
        if (space == std::string_view::npos || !readSize(text.substr(0, space), size)) {
            error = "line " + std::to_string(line) + ": not \"SIZE PATH\"";
            return false;
        }
        // Only the first space separates, so a path may itself hold spaces.
        const std::string_view path = text.substr(space + 1);
        if (!plainPath(path)) {
            error = "line " + std::to_string(line) + ": the path is not relative and plain";
            return false;
        }
        // `total` never exceeds the package's size, so the subtraction cannot wrap. With 100 bytes
        // and 60 already listed, a size of 50 is refused.
        if (size > all.size() - total) {
            error = "line " + std::to_string(line) + ": the files listed are larger than the package";
            return false;
        }
        entries.push_back({std::string(path), total, static_cast<size_t>(size)});
        total += static_cast<size_t>(size);
    }
    // The contents must fill the rest exactly, with neither missing nor extra bytes.
    if (all.size() - at != total) {
        error = "the files listed hold " + std::to_string(total) + " bytes, the package " + std::to_string(all.size() - at);
        return false;
    }
    // Offsets counted from the first content byte until now, as the list's length was unknown.
    // Files of 3 and 5 bytes listed as "3 a" and "5 b" move from 0 and 3 to 29 and 32.
    for (Entry& e : entries) e.offset += at;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
    // Set before the checks below, because isFolder() searches entries_, which must already be
    // sorted.
    entries_ = std::move(entries);
    for (size_t i = 0; i < entries_.size(); ++i) {
        const std::string& path = entries_[i].path;
        // Sorting put equal paths side by side, so comparing with the previous entry finds a
        // repeat.
        const bool twice = i > 0 && entries_[i - 1].path == path;
        if (twice || isFolder(path)) {
            // The message is built before the clear, since `path` refers into entries_.
            error = "the path " + path + (twice ? " is listed twice" : " is a file and a folder");
            entries_.clear();
            return false;
        }
    }
    bytes_ = std::move(bytes);
    return true;
}

std::vector<PackedFiles::Entry>::const_iterator PackedFiles::from(std::string_view path) const {
    return std::lower_bound(entries_.begin(), entries_.end(), path,
                            [](const Entry& e, std::string_view p) { return std::string_view(e.path) < p; });
}

std::optional<std::string_view> PackedFiles::file(std::string_view path) const {
    const auto it = from(path);
    if (it == entries_.end() || it->path != path) return std::nullopt;
    // A view into bytes_, not a copy: it is good only until the next read() or the end of this
    // object.
    return std::string_view(bytes_).substr(it->offset, it->size);
}

bool PackedFiles::isFolder(std::string_view path) const {
    if (path.empty()) return true;
    // The slash keeps "ab/c" from making "a" a folder.
    const std::string prefix = std::string(path) + "/";
    const auto it = from(prefix);
    return it != entries_.end() && it->path.compare(0, prefix.size(), prefix) == 0;
}

std::vector<std::string> PackedFiles::list(std::string_view folder) const {
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    std::vector<std::string> names;
    // Paths with the same prefix are neighbours, so the walk ends at the first without it. One
    // with a further slash lies in a subfolder: for "a", "a/b" gives "b" and "a/c/d" is left out.
    for (auto it = from(prefix); it != entries_.end() && it->path.compare(0, prefix.size(), prefix) == 0; ++it)
        if (it->path.find('/', prefix.size()) == std::string::npos) names.push_back(it->path.substr(prefix.size()));
    return names;  // in path order, which is byte order
}

}  // namespace ts
