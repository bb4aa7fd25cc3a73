#pragma once
// What the last frame cost the GPU: draw calls and what they drew.
namespace ts {

struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;
    int triangles = 0;
    int uiQuads = 0;
    int particles = 0;
    int meshUploads = 0;     // meshes built and sent this frame
    int textureUploads = 0;  // textures made or loaded this frame
};

}  // namespace ts
