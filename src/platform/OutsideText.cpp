/*
 * Escapes outside text byte by byte for a one-line message. The cut comes first, so maxBytes
 * limits the bytes read and the escaped result can be longer.
 */
#include "platform/OutsideText.h"

std::string escapedText(std::string_view text, std::size_t maxBytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    const std::string_view shown = text.substr(0, maxBytes);
    for (const char c : shown) {
        // Unsigned, because a negative char would give a wrong index into kHex below.
        const auto b = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Bytes above 0x7f too: a cut could split a character, and the line stays ASCII.
                if (b < 0x20 || b >= 0x7f) {
                    // One hex digit per half byte: 0xe9 gives 14 and 9, written \xe9.
                    out += "\\x";
                    out += kHex[b >> 4];
                    out += kHex[b & 0xf];
                } else {
                    out += c;
                }
        }
    }
    if (text.size() > shown.size()) out += "...";
    return out;
}

std::string quotedText(std::string_view text, std::size_t maxBytes) {
    return '"' + escapedText(text, maxBytes) + '"';
}
