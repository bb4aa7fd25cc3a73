#pragma once
// The one way the game reads a file: the whole of it into memory, through POSIX open/read on
// the desktop, from the content package in the web page (platform/web/ContentPackage.h), which
// has no file system. Only a regular file is read
// (platform/RegularFile.h: a FIFO or a device is refused unopened, never waited on); the
// bytes are counted as they come, so a file that grows while read is refused at the cap.
#include <cstddef>
#include <string>

namespace ts {

enum class FileRead { Read, Missing, NotRegular, TooLarge, Failed };

// Reads the file at `path` into `text` (cleared first). Anything but Read leaves `error` saying
// why, for a message that names the file: "cannot open: No such file or directory", "not
// a regular file (a FIFO)", "more than 1048576 bytes".
FileRead readWholeFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error);

// Whether `path` is a regular file that can be opened for reading.
bool fileReadable(const std::string& path);

}  // namespace ts
