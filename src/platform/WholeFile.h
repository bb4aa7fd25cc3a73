#pragma once
// The one way the game reads a file: the whole of it into memory through POSIX open/read, on
// the desktop and in the web page's memory file system alike. The bytes are counted as they
// come, not taken from the size the file reports, so a link to a device or a growing file is
// refused at the cap rather than read without end.
#include <cstddef>
#include <string>

namespace ts {

enum class FileRead { Read, Missing, TooLarge, Failed };

// Reads the file at `path` into `text` (cleared first). Anything but Read leaves `error` saying
// why, for a message that names the file: "cannot open: No such file or directory", "cannot
// read: Is a directory", "more than 1048576 bytes".
FileRead readWholeFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error);

// Whether the file at `path` can be opened for reading.
bool fileReadable(const std::string& path);

}  // namespace ts
