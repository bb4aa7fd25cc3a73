#pragma once
// What the last frame cost the GPU: draw calls and what they drew.
namespace ts {

struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;
    int triangles = 0;
    int uiQuads = 0;
    int particles = 0;
};

}  // namespace ts
