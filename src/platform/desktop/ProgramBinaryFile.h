#pragma once
// The desktop's program cache: linked programs as GLES 3 program binaries in one file of the
// data folder, so a start after the first skips the GLSL compiler (under Mesa's software GL
// about 5 ms and 8 MiB of the first frame). The file is bound to the GL that wrote it: under
// another renderer or driver version it is started afresh; a damaged one is reported and
// rewritten. A binary the driver refuses is compiled from source as if it were not there.
#include <string>

#include "platform/render/ProgramBinaryCache.h"
#include "platform/render/ProgramBinaryPack.h"

namespace ts {

class DebugLog;

class ProgramBinaryFile : public ProgramBinaryCache {
public:
    // Reads `path` ("" keeps programs for this run only). Needs the GL context current.
    ProgramBinaryFile(std::string path, DebugLog& log);

    GLuint load(const char* vertexSource, const char* fragmentSource) override;
    void store(const char* vertexSource, const char* fragmentSource, GLuint program) override;
    // Writes the file when a program was stored since it was read (a temporary file, then a rename).
    void save();

private:
    using Key = ProgramBinaryKey;

    static Key keyOf(const char* vertexSource, const char* fragmentSource);
    void read();

    std::string path_;
    DebugLog& log_;
    std::string driver_;  // vendor, renderer and version of the GL: whose binaries these are
    ProgramBinaries binaries_;
    bool changed_ = false;
};

}  // namespace ts
