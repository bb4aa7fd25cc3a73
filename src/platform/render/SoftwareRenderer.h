#pragma once
// Whether a GL_RENDERER string names a renderer that draws on the CPU (Mesa's llvmpipe and
// softpipe, SwiftShader, Windows' basic render driver...), where every sample costs CPU time.
// The window and the web page multisample only where it says no.
namespace ts {

bool isSoftwareRenderer(const char* glRenderer);

}  // namespace ts
