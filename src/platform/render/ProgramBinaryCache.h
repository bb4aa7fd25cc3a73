#pragma once
// Linked programs kept between runs where the GL hands them out (GLES 3 program binaries on
// the desktop; WebGL has none). GlProgram asks it before compiling and offers it what it linked.
#include "platform/render/Gl.h"

namespace ts {

class ProgramBinaryCache {
public:
    virtual ~ProgramBinaryCache() = default;
    // A linked program made from the binary kept for these sources, or 0.
    virtual GLuint load(const char* vertexSource, const char* fragmentSource) = 0;
    virtual void store(const char* vertexSource, const char* fragmentSource, GLuint program) = 0;
};

}  // namespace ts
