/*
 * Computes a CRC-32 byte by byte through a 256-entry table built at compile time.
 */
#include "platform/Crc32.h"

#include <array>

namespace ts {

namespace {

constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Bits leave from the low end, so the polynomial is written bit-reversed.
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = makeTable();

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
    // Starting from all ones makes leading zero bytes count; empty input gives 0.
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes) c = kTable[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace ts
