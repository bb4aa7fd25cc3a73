#include "platform/desktop/ProgramBinaryFile.h"

#include <cstdio>
#include <cstring>

#include "platform/Crc32.h"
#include "platform/DebugLog.h"

namespace ts {

namespace {

// The file: this line, the driver's line, then per program its two source CRCs, the binary's
// format, size and CRC (five little-endian 32-bit words) and the binary itself.
constexpr char kMagic[] = "tallstack program binaries 1\n";

std::string glText(GLenum name) {
    const char* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "";
}

void putWord(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool takeWord(const std::string& in, size_t& at, uint32_t& v) {
    if (in.size() - at < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    at += 4;
    return true;
}

bool readFile(const std::string& path, std::string& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[1 << 14];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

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
    std::string in;
    if (!readFile(path_, in)) return;  // none yet: the first start
    const std::string header = std::string(kMagic) + driver_;
    if (in.compare(0, header.size(), header) != 0) return;  // another GL's, or an older layout: start afresh
    size_t at = header.size();
    while (at < in.size()) {
        const size_t start = at;
        uint32_t vs = 0, fs = 0, format = 0, size = 0, crc = 0;
        const bool whole = takeWord(in, at, vs) && takeWord(in, at, fs) && takeWord(in, at, format) &&
                           takeWord(in, at, size) && takeWord(in, at, crc) && in.size() - at >= size &&
                           crc32(std::string_view(in).substr(at, size)) == crc;
        if (!whole) {
            log_.warning("program cache " + path_ + ": damaged at byte " + std::to_string(start) +
                         "; the shaders are compiled afresh and the file rewritten");
            binaries_.clear();
            changed_ = true;
            return;
        }
        binaries_[{vs, fs}] = {format, in.substr(at, size)};
        at += size;
    }
}

GLuint ProgramBinaryFile::load(const char* vertexSource, const char* fragmentSource) {
    const auto it = binaries_.find(keyOf(vertexSource, fragmentSource));
    if (it == binaries_.end()) return 0;
    const Binary& b = it->second;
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
    Binary b;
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
    std::string out = std::string(kMagic) + driver_;
    for (const auto& [key, b] : binaries_) {
        putWord(out, key.first);
        putWord(out, key.second);
        putWord(out, b.format);
        putWord(out, static_cast<uint32_t>(b.bytes.size()));
        putWord(out, crc32(b.bytes));
        out += b.bytes;
    }
    // A cut-short file would only cost a compile, but a rename keeps readers from seeing one.
    const std::string temp = path_ + ".new";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    bool ok = f && std::fwrite(out.data(), 1, out.size(), f) == out.size();
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path_.c_str()) != 0) {
        std::remove(temp.c_str());
        log_.warning("program cache " + path_ + ": cannot be written; the shaders are compiled again next start");
    }
}

}  // namespace ts
