/*
 * Both functions build a new string byte by byte, one with entities for markup and one with
 * percent codes for links.
 */
#include "app/MarkupText.h"

#include <cstdio>

std::string markupText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default:
                // XML allows no control bytes at all, not even as entities.
                out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
        }
    }
    return out;
}

std::string linkText(std::string_view fileName) {
    std::string out;
    for (const char c : fileName) {
        // Unsigned, so the bytes of a UTF-8 letter stay within 128 to 255 and give two digits
        // each: é becomes %C3%A9.
        const unsigned char b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' ||
                           b == '_' || b == '.' || b == '~';
        if (plain) {
            out += c;
        } else {
            // Holds the percent sign, two digits and the terminating null exactly; a space becomes
            // %20.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", b);
            out += hex;
        }
    }
    return out;
}
