// The desktop's program cache file (src/platform/render/ProgramBinaryPack.h), any bytes the data
// folder may hold: a file read packs to bytes that read back the same, and a damaged or
// foreign one leaves nothing to hand to the GL.
#include "fuzz/FuzzSupport.h"
#include "platform/render/ProgramBinaryPack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string kDriver = "Mesa | llvmpipe | OpenGL ES 3.2 Mesa\n";
    const std::string_view file = fuzz::asText(data, size);
    ts::ProgramBinaries binaries;
    size_t damagedAt = 0;
    const ts::ProgramPackRead read = ts::unpackProgramBinaries(file, kDriver, binaries, damagedAt);
    if (read != ts::ProgramPackRead::Read) {
        fuzz::check(binaries.empty(), "a file not read left binaries to load");
        if (read == ts::ProgramPackRead::Damaged) fuzz::check(damagedAt < file.size(), "damage past the end");
        return 0;
    }
    // Keys are unique in what is packed, so a file naming a key twice reads back shorter.
    const std::string packed = ts::packProgramBinaries(kDriver, binaries);
    ts::ProgramBinaries again;
    fuzz::check(ts::unpackProgramBinaries(packed, kDriver, again, damagedAt) == ts::ProgramPackRead::Read &&
                    again.size() == binaries.size(),
                "a packed file does not read back");
    fuzz::check(ts::packProgramBinaries(kDriver, again) == packed, "packing is not stable");
    return 0;
}
