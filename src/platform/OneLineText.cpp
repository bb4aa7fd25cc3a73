/*
 * Builds single-line text by copying ordinary bytes and routing control bytes through the shared
 * escape writer.
 */
#include "platform/OneLineText.h"

namespace ts {

namespace {
bool isControl(unsigned char b) { return b < 0x20 || b == 0x7f; }
}  // namespace

void appendByteEscape(std::string& out, unsigned char b) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (b) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\x";
            // High nibble first, and two digits even for small values: 0x07 becomes \x07.
            out += kHex[b >> 4];
            out += kHex[b & 0xf];
    }
}

std::string oneLineText(std::string_view text) {
    std::string out;
    // Exact when nothing is escaped; an escape takes two or four bytes, so the string may outgrow
    // it.
    out.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (isControl(b)) {
            appendByteEscape(out, b);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace ts
