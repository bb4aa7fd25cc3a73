/*
 * Decodes PNG files into Pixels and encodes Pixels as PNG, turning the row order over in both
 * directions. Loading pulls the whole file into memory first, because stb_image is compiled
 * without its own file access. Both functions return false on failure and leave a message in error
 * that starts with the path.
 */
#include "platform/render/ImageFile.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <climits>
#include <cstring>

#include "platform/WholeFile.h"

namespace ts {

namespace {

// The game's largest picture is a few hundred kilobytes; this is far beyond any of them.
constexpr size_t kMaxPngBytes = 32 << 20;

}  // namespace

bool loadPng(const std::string& path, int channels, Pixels& out, std::string& error) {
    std::string file;
    if (readWholeFile(path, kMaxPngBytes, file, error) != FileRead::Read) {
        error = path + ": " + error;
        return false;
    }
    static_assert(kMaxPngBytes <= INT_MAX, "stb_image takes the length as an int");
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                                                static_cast<int>(file.size()), &w, &h, &n, channels);
    if (!data) {
        error = path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "not a readable PNG");
        return false;
    }
    out.width = w;
    out.height = h;
    // This is the requested count, not the file's own count in n: stb_image has already converted
    // the pixels to it.
    out.channels = channels;
    out.data.resize(static_cast<size_t>(w) * h * channels);
    const size_t row = static_cast<size_t>(w) * channels;
    // With h = 3, file row 0 lands in memory row 2 and file row 2 in memory row 0.
    for (int y = 0; y < h; ++y) std::memcpy(&out.data[(h - 1 - y) * row], data + y * row, row);
    stbi_image_free(data);
    return true;
}

bool writePng(const std::string& path, const Pixels& image, std::string& error) {
    const int stride = image.width * image.channels;
    // Stored bottom row first; the file wants the top row first.
    const unsigned char* last = image.data.data() + static_cast<size_t>(image.height - 1) * stride;
    // The negative stride makes the writer step backwards through memory from the last row, so no
    // flipped copy is needed.
    if (!stbi_write_png(path.c_str(), image.width, image.height, image.channels, last, -stride)) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace ts
