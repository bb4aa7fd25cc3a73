#pragma once
// Haptic pulses with a global on/off switch. Felt pulses are recorded (for tests and
// the automation protocol) and handed to the backend (the browser's vibration call).
// A hand cannot tell taps apart closer than about 60 ms, and a phone's motor runs them into
// a buzz: a pulse within kCoalesce of the last felt one of its kind (the rise's ticks, coins
// landing one after another) is part of it, not felt again. Another kind is another moment.
#include <functional>
#include <string>
#include <vector>

namespace ts {

enum class HapticKind { Light, Medium, Rigid, Soft, Selection, Success, Failure };
const char* hapticName(HapticKind k);

class Haptics {
public:
    static constexpr double kCoalesce = 0.06;  // seconds

    void pulse(HapticKind kind);
    // Unscaled seconds; without a clock every pulse is felt.
    void setClock(std::function<double()> now) { clock_ = std::move(now); }
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    std::vector<HapticKind> take();
    void setBackend(std::function<void(HapticKind)> f) { backend_ = std::move(f); }

private:
    std::vector<HapticKind> felt_;
    std::function<void(HapticKind)> backend_;
    std::function<double()> clock_;
    double lastFelt_[7] = {-1e9, -1e9, -1e9, -1e9, -1e9, -1e9, -1e9};  // by kind
    bool enabled_ = true;
};

}  // namespace ts
