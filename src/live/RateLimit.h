#pragma once
// Batches per install per minute, counted in this process (a fixed one-minute window): behind
// a load balancer each server counts its own share, which only ever lets more through.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace live {

class RateLimit {
public:
    explicit RateLimit(int64_t perMinute) : perMinute_(perMinute) {}
    // 0 when the batch may go on, else the seconds to wait (for Retry-After).
    int64_t take(const std::string& install, double now);

private:
    struct Window {
        double start = 0;
        int64_t count = 0;
    };
    int64_t perMinute_;
    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
};

}  // namespace live
