/*
 * Builds a GL program from two shader sources, or takes it ready-linked from a cache, and owns its
 * id from then on. Id 0 stands for "no program" throughout: after a failed build, in a default
 * object and in one that was moved from, so the destructor skips it.
 */
#include "platform/render/GlProgram.h"

#include <utility>

namespace ts {

namespace {

GLuint compile(GLenum type, const char* source, std::string& error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, ProgramBinaryCache* cache) {
    // A cache miss returns 0 and falls through to compiling.
    if (cache && (id_ = cache->load(vertexSource, fragmentSource))) return;
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error_);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource, error_) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion here and go when the program does, so this
    // suits both link outcomes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        error_ = std::string("link: ") + log;
        glDeleteProgram(id_);
        id_ = 0;
        return;
    }
    // Reached only after a successful link, so failed programs are not cached.
    if (cache) cache->store(vertexSource, fragmentSource, id_);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& o) noexcept : id_(std::exchange(o.id_, 0)), error_(std::move(o.error_)) {}

GlProgram& GlProgram::operator=(GlProgram&& o) noexcept {
    // Without this check, self-assignment would delete the program it is meant to keep.
    if (this != &o) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(o.id_, 0);
        error_ = std::move(o.error_);
    }
    return *this;
}

}  // namespace ts
