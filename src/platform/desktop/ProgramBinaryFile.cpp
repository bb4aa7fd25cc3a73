#include "platform/desktop/ProgramBinaryFile.h"

#include <cstdio>
#include <cstring>

#include "platform/Crc32.h"
#include "platform/DebugLog.h"
#include "platform/WholeFile.h"

namespace ts {

namespace {

std::string glText(GLenum name) {
    const char* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "";
}

// A few programs of a few hundred KB each: anything larger is not ours, and costs only a compile.
constexpr size_t kMaxBytes = 64 * 1024 * 1024;

}  // namespace

ProgramBinaryFile::ProgramBinaryFile(std::string path, DebugLog& log)
    : path_(std::move(path)), log_(log),
      driver_(glText(GL_VENDOR) + " | " + glText(GL_RENDERER) + " | " + glText(GL_VERSION) + "\n") {
    if (!path_.empty()) read();
}

ProgramBinaryFile::Key ProgramBinaryFile::keyOf(const char* vertexSource, const char* fragmentSource) {
    return {crc32(vertexSource), crc32(fragmentSource)};
}

void ProgramBinaryFile::read() {
    std::string in, fault;
    const FileRead read = readWholeFile(path_, kMaxBytes, in, fault);
    if (read == FileRead::Missing) return;  // none yet: the first start
    if (read == FileRead::Read) {
        size_t damagedAt = 0;
        // Read, or another GL's file (or an older layout): started afresh without a word.
        if (unpackProgramBinaries(in, driver_, binaries_, damagedAt) != ProgramPackRead::Damaged) return;
        fault = "damaged at byte " + std::to_string(damagedAt);
    }
    log_.warning("program cache " + path_ + ": " + fault + "; the shaders are compiled afresh and the file rewritten");
    changed_ = true;
}

GLuint ProgramBinaryFile::load(const char* vertexSource, const char* fragmentSource) {
    const auto it = binaries_.find(keyOf(vertexSource, fragmentSource));
    if (it == binaries_.end()) return 0;
    const ProgramBinary& b = it->second;
    GLuint program = glCreateProgram();
    glProgramBinary(program, b.format, b.bytes.data(), static_cast<GLsizei>(b.bytes.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    glDeleteProgram(program);
    binaries_.erase(it);  // the driver has moved on: compiled now, stored anew
    changed_ = true;
    return 0;
}

void ProgramBinaryFile::store(const char* vertexSource, const char* fragmentSource, GLuint program) {
    GLint size = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &size);
    if (size <= 0) return;  // this GL hands out no binaries
    ProgramBinary b;
    b.bytes.resize(static_cast<size_t>(size));
    GLsizei written = 0;
    glGetProgramBinary(program, size, &written, &b.format, b.bytes.data());
    if (written <= 0) return;
    b.bytes.resize(static_cast<size_t>(written));
    binaries_[keyOf(vertexSource, fragmentSource)] = std::move(b);
    changed_ = true;
}

void ProgramBinaryFile::save() {
    if (!changed_ || path_.empty()) return;
    changed_ = false;
    const std::string out = packProgramBinaries(driver_, binaries_);
    // A cut-short file would only cost a compile, but a rename keeps readers from seeing one.
    const std::string temp = path_ + ".new";
    std::remove(temp.c_str());  // a leftover of any kind goes first: a FIFO would block the open
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    bool ok = f && std::fwrite(out.data(), 1, out.size(), f) == out.size();
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path_.c_str()) != 0) {
        std::remove(temp.c_str());
        log_.warning("program cache " + path_ + ": cannot be written; the shaders are compiled again next start");
    }
}

}  // namespace ts
