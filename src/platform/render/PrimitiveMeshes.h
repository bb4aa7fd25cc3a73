#pragma once
// The built-in shapes. Each fits the unit cube centred on the origin (a box of side 1, a
// sphere and a cylinder of diameter 1 and height 1), faces wound counter-clockwise seen from
// outside. The quad lies in the XY plane facing -Z, the way a camera looking along +Z sees it.
#include <glm/vec3.hpp>

#include "platform/render/MeshData.h"

namespace ts::primitives {

MeshData box(const glm::vec3& size = glm::vec3(1.0f));
// A box whose edges are rounded with `radius` (clamped to half the smallest side); the flat
// middle of each face is cut `divisions` times per axis so a blend shape can curve it.
MeshData roundedBox(const glm::vec3& size = glm::vec3(1.0f), float radius = 0.12f, int steps = 2,
                    int divisions = 1);
// Around Y; `topRatio` narrows the top (0 gives a cone, 1 a cylinder).
MeshData cylinder(int segments = 20, float topRatio = 1.0f);
MeshData sphere(int rings = 10, int segments = 16);
MeshData quad();

}  // namespace ts::primitives
