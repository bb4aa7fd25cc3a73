/*
 * Reads a regular file into a string chunk by chunk, up to a given size. openRegularFile decides
 * whether there is a descriptor at all; after that, each way out of the read loop is a break, so
 * the one close below is reached on success and failure alike.
 */
#include "platform/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/RegularFile.h"

namespace ts {

FileRead readWholeFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error) {
    text.clear();
    int fd = -1;
    switch (openRegularFile(path, O_RDONLY, fd, error)) {
        case FileOpen::Opened:
            break;
        case FileOpen::Missing:
            return FileRead::Missing;
        case FileOpen::NotRegular:
            return FileRead::NotRegular;
        case FileOpen::Failed:
            return FileRead::Failed;
    }
    FileRead result = FileRead::Read;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal interrupted the call before it read anything, so no bytes are lost by trying
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::string("cannot read: ") + std::strerror(errno);
            result = FileRead::Failed;
            break;
        }
        if (n == 0) break;
        // Checked before appending, so `text` never grows past the cap; a file of exactly maxBytes
        // still passes.
        if (text.size() + static_cast<size_t>(n) > maxBytes) {
            error = "more than " + std::to_string(maxBytes) + " bytes";
            result = FileRead::TooLarge;
            break;
        }
        text.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    // A caller never sees half a file.
    if (result != FileRead::Read) text.clear();
    return result;
}

bool fileReadable(const std::string& path) {
    int fd = -1;
    std::string error;
    if (openRegularFile(path, O_RDONLY, fd, error) != FileOpen::Opened) return false;
    ::close(fd);
    return true;
}

}  // namespace ts
