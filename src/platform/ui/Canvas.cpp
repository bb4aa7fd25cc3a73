#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/Engine.h"

namespace ts {

float Canvas::scale(int w, int h) {
    if (w <= 0 || h <= 0) return 1.0f;
    return std::min(static_cast<float>(w) / kReferenceWidth, static_cast<float>(h) / kReferenceHeight);
}

glm::vec2 Canvas::size(int w, int h) {
    if (w <= 0 || h <= 0) return {kReferenceWidth, kReferenceHeight};
    return glm::vec2(static_cast<float>(w), static_cast<float>(h)) / scale(w, h);
}

glm::vec2 Canvas::currentSize() {
    if (!Engine::exists()) return {kReferenceWidth, kReferenceHeight};
    const PointerInput& in = Engine::get().input();
    return size(in.screenWidth(), in.screenHeight());
}

}  // namespace ts
