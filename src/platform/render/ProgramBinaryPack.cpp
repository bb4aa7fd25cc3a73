/*
 * Turns a map of program binaries into one byte string and back. After the header come records
 * that carry their own length, with no count, so reading goes on until the bytes run out. One bad
 * record discards the whole result, so a caller gets either all the programs or none.
 */
#include "platform/render/ProgramBinaryPack.h"

#include "platform/Crc32.h"

namespace ts {

namespace {

// Part of the header comparison: a changed record layout needs a changed line here, so that older
// files read as OtherDriver.
constexpr std::string_view kMagic = "tallstack program binaries 1\n";

void putWord(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool takeWord(std::string_view in, size_t& at, uint32_t& v) {
    // `at` must not be past the end, or the unsigned subtraction wraps.
    if (in.size() - at < 4) return false;
    v = 0;
    // Goes through unsigned char so that a byte of 0x80 or more does not sign-extend over the
    // higher ones.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    at += 4;
    return true;
}

}  // namespace

std::string packProgramBinaries(const std::string& driver, const ProgramBinaries& binaries) {
    std::string out = std::string(kMagic) + driver;
    for (const auto& [key, b] : binaries) {
        putWord(out, key.first);
        putWord(out, key.second);
        putWord(out, b.format);
        putWord(out, static_cast<uint32_t>(b.bytes.size()));
        putWord(out, crc32(b.bytes));
        out += b.bytes;
    }
    return out;
}

ProgramPackRead unpackProgramBinaries(std::string_view file, const std::string& driver, ProgramBinaries& out,
                                      size_t& damagedAt) {
    out.clear();
    const std::string header = std::string(kMagic) + driver;
    if (file.substr(0, header.size()) != header) return ProgramPackRead::OtherDriver;
    size_t at = header.size();
    while (at < file.size()) {
        const size_t start = at;
        uint32_t vs = 0, fs = 0, format = 0, size = 0, crc = 0;
        // The order matters: the size is compared with the bytes that remain before the checksum
        // reads them, and no sum is formed that could overflow.
        const bool whole = takeWord(file, at, vs) && takeWord(file, at, fs) && takeWord(file, at, format) &&
                           takeWord(file, at, size) && takeWord(file, at, crc) && file.size() - at >= size &&
                           crc32(file.substr(at, size)) == crc;
        if (!whole) {
            out.clear();
            damagedAt = start;
            return ProgramPackRead::Damaged;
        }
        out[{vs, fs}] = {format, std::string(file.substr(at, size))};
        at += size;
    }
    return ProgramPackRead::Read;
}

}  // namespace ts
