/*
 * Turns system entropy, drawn in chunks, into hex text, high half of each byte first.
 */
#include "platform/RandomId.h"

#include <unistd.h>

#include <cstdint>

namespace ts {

std::string randomId(std::size_t bytes) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes * 2);
    uint8_t chunk[256];  // getentropy's most at once
    while (bytes > 0) {
        // 300 bytes take two rounds, 256 then 44.
        const std::size_t n = bytes < sizeof chunk ? bytes : sizeof chunk;
        // A failure in a later round also drops the digits already made, never returning a
        // shortened identifier.
        if (getentropy(chunk, n) != 0) return {};
        for (std::size_t i = 0; i < n; ++i) {
            out += kHex[chunk[i] >> 4];
            out += kHex[chunk[i] & 15];
        }
        bytes -= n;
    }
    return out;
}

}  // namespace ts
