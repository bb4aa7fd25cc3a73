#pragma once
// GLSL ES 300 sources (also WebGL 2): lit instanced meshes, the sky, and UI/text quads.
namespace ts::shaders {

// Vertex attribute locations shared by the code that fills the buffers.
enum MeshAttrib { kPosition = 0, kNormal, kUv, kColor, kMorph, kModel0, kModel1, kModel2, kModel3,
                  kInstColor, kInstUv, kInstParams };
enum UiAttrib { kUiPosition = 0, kUiUv, kUiColor, kUiLocal, kUiRect, kUiParams };

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace ts::shaders
