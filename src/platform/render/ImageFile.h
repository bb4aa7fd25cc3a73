#pragma once
// PNG in and out (stb_image, stb_image_write), rows bottom to top in memory.
#include <string>

#include "platform/render/Pixels.h"

namespace ts {

// Loads a PNG as `channels` (1 or 4) channels; `error` names the file on failure.
bool loadPng(const std::string& path, int channels, Pixels& out, std::string& error);
bool writePng(const std::string& path, const Pixels& image, std::string& error);

}  // namespace ts
