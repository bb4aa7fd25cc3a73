#pragma once
// The device's local clock, which tests and the automation protocol can move.
#include <chrono>

namespace ts {

class LocalClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    TimePoint now() const {
        return std::chrono::system_clock::now() +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(offset_));
    }
    // Moves the clock by `seconds` (negative sets it back).
    void shift(double seconds) { offset_ += seconds; }
    double offsetSeconds() const { return offset_; }

private:
    double offset_ = 0.0;
};

}  // namespace ts
