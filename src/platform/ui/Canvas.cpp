/*
 * Derives the scale from canvas units to screen pixels and the canvas size in units.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/EngineExists.h"
#include "platform/PointerInput.h"

namespace ts {

Canvas::Canvas(int screenWidth, int screenHeight) {
    const glm::vec2 screen(std::max(screenWidth, 1), std::max(screenHeight, 1));
    // The smaller ratio lets the whole reference area fit; the other axis gains units. Sides of at
    // least 1 pixel keep the scale above zero for the division.
    scale_ = std::min(screen.x / kReferenceWidth, screen.y / kReferenceHeight);
    size_ = screen / scale_;
}

Canvas Canvas::current() {
    if (!EngineExists()) return Canvas(static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight));
    const PointerInput& in = Input();
    return Canvas(in.screenWidth(), in.screenHeight());
}

}  // namespace ts
