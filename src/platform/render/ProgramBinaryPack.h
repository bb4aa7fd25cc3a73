#pragma once
// The program cache's file format, apart from GL so it can be read and checked anywhere:
//   "tallstack program binaries 1\n", the driver's line (vendor | renderer | version),
//   then per program its two source CRCs, the binary's format, size and CRC (five
//   little-endian 32-bit words) and the binary itself.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace ts {

struct ProgramBinary {
    uint32_t format = 0;
    std::string bytes;
};
using ProgramBinaryKey = std::pair<uint32_t, uint32_t>;  // CRC-32 of the vertex and the fragment source
using ProgramBinaries = std::map<ProgramBinaryKey, ProgramBinary>;

// The file's bytes for `driver`'s binaries (`driver` ends in a newline).
std::string packProgramBinaries(const std::string& driver, const ProgramBinaries& binaries);

enum class ProgramPackRead { Read, OtherDriver, Damaged };
// Another driver's file (or another layout) reads as OtherDriver with `out` empty; a damaged one
// as Damaged with `out` empty and `damagedAt` the byte where the damage begins.
ProgramPackRead unpackProgramBinaries(std::string_view file, const std::string& driver, ProgramBinaries& out,
                                      size_t& damagedAt);

}  // namespace ts
