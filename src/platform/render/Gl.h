#pragma once
// The one place the GL headers come from: OpenGL ES 3.0, which is WebGL 2 under emscripten.
#include <GLES3/gl3.h>
