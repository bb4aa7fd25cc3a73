#pragma once
// Reads the bound framebuffer back (for screenshots of the window or of offscreen frames).
#include <string>

#include "platform/render/Pixels.h"

namespace ts {

// w x h RGBA pixels of the bound read framebuffer, bottom row first.
Pixels readFramebuffer(int width, int height);
bool captureFramebufferPng(const std::string& path, int width, int height, std::string& error);

}  // namespace ts
