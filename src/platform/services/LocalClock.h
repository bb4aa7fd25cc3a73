#pragma once
// The device's local clock, which tests and the automation protocol can move.
#include <chrono>
#include <cmath>

namespace ts {

class LocalClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    // How far the clock can be moved from real time either way: a century, which keeps now()
    // well inside what a time point holds (nanoseconds either side of 1970 reach 1677 and 2262).
    static constexpr double kMaxOffsetSeconds = 100 * 365.25 * 86400;

    TimePoint now() const {
        return std::chrono::system_clock::now() +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(offset_));
    }
    // Moves the clock by `seconds` (negative sets it back). False, and the clock stays, when
    // that is not a number or would take it more than kMaxOffsetSeconds from real time.
    bool shift(double seconds) {
        const double to = offset_ + seconds;
        if (!(std::abs(to) <= kMaxOffsetSeconds)) return false;
        offset_ = to;
        return true;
    }
    double offsetSeconds() const { return offset_; }

private:
    double offset_ = 0.0;
};

}  // namespace ts
