#pragma once
// Opening a file from outside (the data folder, a level, a command-line path) without ever
// waiting: a FIFO blocks a plain open until a writer (or reader) comes, and a device or a
// folder is no file of ours. Every reader and appender of such files opens through here.
#include <cstdio>
#include <string>

namespace ts {

enum class FileOpen { Opened, Missing, NotRegular, Failed };

// Opens `path` with `flags` (O_RDONLY, or O_WRONLY | O_APPEND | O_CREAT...) and O_NONBLOCK,
// then keeps it only when it is a regular file. Opened sets `fd` (blocking again, close-on-exec);
// anything else leaves `error` saying why ("cannot open: No such file or directory",
// "not a regular file (a FIFO)").
FileOpen openRegularFile(const std::string& path, int flags, int& fd, std::string& error);

// The regular file at `path` opened to append to (made when missing), or null with `error` set.
std::FILE* appendToRegularFile(const std::string& path, std::string& error);

}  // namespace ts
