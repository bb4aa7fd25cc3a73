// The factory's "LastTime" stamp, any text the store may hold: what parses names a local time
// that formats to a text which parses back to the very same time. Runs in a zone with summer
// time, where some local times happen twice and others never.
#include <cstdlib>
#include <ctime>

#include "fuzz/FuzzSupport.h"
#include "meta/LocalTimeText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::asText(data, size));
    LocalTimePoint first;
    if (!parseLocalTime(text, first)) return 0;
    const std::string written = formatLocalTime(first);
    LocalTimePoint second;
    fuzz::check(parseLocalTime(written, second), "\"" + text + "\" formats as \"" + written + "\", which does not parse");
    fuzz::check(first == second, "\"" + text + "\" -> \"" + written + "\" names another time");
    return 0;
}
