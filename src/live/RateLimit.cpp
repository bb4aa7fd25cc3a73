/*
 * Counts the batches of each install in windows of 60 seconds under one mutex, so concurrent
 * requests cannot both take the last place.
 */
#include "live/RateLimit.h"

#include <cmath>

namespace live {

namespace {

constexpr double kWindow = 60;
constexpr size_t kPruneAt = 100000;  // installs remembered before the finished windows go

}  // namespace

int64_t RateLimit::take(const std::string& install, double now) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (windows_.size() >= kPruneAt)
        for (auto it = windows_.begin(); it != windows_.end();)
            it = now - it->second.start >= kWindow ? windows_.erase(it) : std::next(it);
    Window& w = windows_[install];
    // A clock set back also starts a new window; otherwise the install could wait far longer than
    // a minute.
    if (now - w.start >= kWindow || now < w.start) w = {now, 0};
    if (w.count < perMinute_) {
        ++w.count;
        return 0;
    }
    // Rounded up, so the window is over by then: start 100 and now 130.5 give 30.
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(w.start + kWindow - now)));
}

}  // namespace live
