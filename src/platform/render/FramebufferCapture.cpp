/*
 * Copies the bound read framebuffer into memory and can pass it on as a PNG; the caller binds the
 * framebuffer and keeps its context current.
 */
#include "platform/render/FramebufferCapture.h"

#include "platform/render/Gl.h"
#include "platform/render/ImageFile.h"

namespace ts {

Pixels readFramebuffer(int width, int height) {
    Pixels p;
    p.width = width;
    p.height = height;
    p.channels = 4;
    // Widening first keeps the product out of int arithmetic; 2 x 3 pixels take 24 bytes.
    p.data.resize(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, p.data.data());
    // Opaque on file whatever alpha the blending left behind.
    for (size_t i = 3; i < p.data.size(); i += 4) p.data[i] = 255;
    return p;
}

bool captureFramebufferPng(const std::string& path, int width, int height, std::string& error) {
    return writePng(path, readFramebuffer(width, height), error);
}

}  // namespace ts
