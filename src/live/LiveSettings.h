#pragma once
// The server's settings file (--settings FILE): {"live": {"readToken": "...", "batchesPerMinute": 60}}.
// The token guards the reads and the dashboard; it lives only in this file, never in code or logs.
#include <cstdint>
#include <string>

namespace live {

struct LiveSettings {
    std::string readToken;  // empty: the reads are closed
    int64_t batchesPerMinute = 60;
};

// False with `fault` ("FILE:LINE: what") when the file cannot be used; the fault never holds the token.
bool readLiveSettings(const std::string& path, LiveSettings& out, std::string& fault);

}  // namespace live
