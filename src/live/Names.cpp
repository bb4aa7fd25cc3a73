/*
 * Checks the shape of names by length and by an ASCII character test, without changing them or
 * looking anything up.
 */
#include "live/Names.h"

namespace live {

namespace {

// Sets just an upper bound and refuses empty text; isInstallId adds its own test for exactly 32.
bool allOf(std::string_view s, size_t max, bool (*ok)(char)) {
    if (s.empty() || s.size() > max) return false;
    for (char c : s)
        if (!ok(c)) return false;
    return true;
}

bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool isInstallId(std::string_view s) {
    return s.size() == 32 && allOf(s, 32, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool isToken(std::string_view s) {
    return allOf(s, 64, [](char c) { return isWordChar(c) || c == '-'; });
}

bool isRemoteKey(std::string_view s) { return allOf(s, 64, isWordChar); }

}  // namespace live
