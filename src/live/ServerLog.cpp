/*
 * Formats the time into local buffers with gmtime_r, which uses no shared static result, so the
 * lock need cover only the write itself.
 */
#include "live/ServerLog.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace live {

void logLine(const std::string& text) {
    static std::mutex mutex;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::lock_guard<std::mutex> lock(mutex);
    std::fprintf(stderr, "%s tallstack-live: %s\n", stamp, text.c_str());
}

}  // namespace live
