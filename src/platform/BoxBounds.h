#pragma once
// Axis-aligned world bounds of a box placed by a linear map (rotation and scale) and an
// offset. Inline: the trigger world runs it for every collider every step.
#include <glm/glm.hpp>

namespace ts {

inline void boxBounds(const glm::mat3& linear, const glm::vec3& offset, const glm::vec3& center,
                      const glm::vec3& size, glm::vec3& min, glm::vec3& max) {
    const glm::vec3 c = linear * center + offset;
    // Extent of a transformed box: |linear| times the half size.
    const glm::mat3 a(glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2]));
    const glm::vec3 e = a * (size * 0.5f);
    min = c - e;
    max = c + e;
}

}  // namespace ts
