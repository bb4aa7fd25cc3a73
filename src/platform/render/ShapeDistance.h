#pragma once
// Signed distances of simple shapes (negative inside), for textures drawn in code: coverage
// taken from the distance keeps an edge smooth at any size.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

namespace ts {

inline float sdCircle(glm::vec2 p, float r) { return glm::length(p) - r; }
inline float sdBox(glm::vec2 p, glm::vec2 half, float r = 0.0f) {
    const glm::vec2 q = glm::abs(p) - half + r;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
inline float sdSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}
inline float sdTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Exact distance to a triangle, sign from the winding.
    const glm::vec2 e0 = b - a, e1 = c - b, e2 = a - c, v0 = p - a, v1 = p - b, v2 = p - c;
    const glm::vec2 pq0 = v0 - e0 * std::clamp(glm::dot(v0, e0) / glm::dot(e0, e0), 0.0f, 1.0f);
    const glm::vec2 pq1 = v1 - e1 * std::clamp(glm::dot(v1, e1) / glm::dot(e1, e1), 0.0f, 1.0f);
    const glm::vec2 pq2 = v2 - e2 * std::clamp(glm::dot(v2, e2) / glm::dot(e2, e2), 0.0f, 1.0f);
    const float s = e0.x * e2.y - e0.y * e2.x > 0 ? 1.0f : -1.0f;
    const glm::vec2 d = glm::min(glm::min(glm::vec2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                                     glm::vec2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                            glm::vec2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -std::sqrt(d.x) * (d.y > 0 ? 1.0f : -1.0f);
}
inline float sdStar(glm::vec2 p, float r, float inner) {
    // Five points, one straight up: distance to the nearest of the ten edges, sign by angle test.
    float best = 1e9f;
    bool inside = false;
    glm::vec2 pts[10];
    for (int i = 0; i < 10; ++i) {
        const float a = glm::half_pi<float>() + glm::pi<float>() * i / 5.0f;
        const float rr = i % 2 == 0 ? r : r * inner;
        pts[i] = {std::cos(a) * rr, std::sin(a) * rr};
    }
    for (int i = 0, j = 9; i < 10; j = i++) {
        best = std::min(best, sdSegment(p, pts[j], pts[i], 0.0f));
        if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
            p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            inside = !inside;
    }
    return inside ? -best : best;
}

}  // namespace ts
