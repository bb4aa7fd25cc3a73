/*
 * Shrinks offset and size by one share each frame: a 9:20 picture gives 0.45 / 0.5625 = 0.8.
 */
#include "run/RunNarrowFit.h"

#include <algorithm>

#include "platform/Transform.h"
#include "platform/ui/Canvas.h"

float RunNarrowFit::factor(float aspect) { return std::clamp(aspect / (9.0f / 16.0f), 0.0f, 1.0f); }

void RunNarrowFit::onAfterFrame() {
    const glm::vec2 screen = ts::Canvas::current().size();
    const float k = factor(screen.x / screen.y);
    transform().setLocalPosition(offset * k);
    transform().setLocalScale(size * k);
}
