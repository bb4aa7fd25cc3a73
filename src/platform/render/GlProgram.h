#pragma once
// A linked GLSL ES 300 program; a compile or link failure keeps the log and leaves id 0.
// With a cache it is taken from there when it can be, and offered to it once linked.
#include <string>

#include "platform/render/Gl.h"
#include "platform/render/ProgramBinaryCache.h"

namespace ts {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const char* vertexSource, const char* fragmentSource, ProgramBinaryCache* cache = nullptr);
    ~GlProgram();
    GlProgram(GlProgram&& o) noexcept;
    GlProgram& operator=(GlProgram&& o) noexcept;

    GLuint id() const { return id_; }
    bool ok() const { return id_ != 0; }
    const std::string& error() const { return error_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
    std::string error_;
};

}  // namespace ts
