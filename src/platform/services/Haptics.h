#pragma once
// Haptic pulses with a global on/off switch. Felt pulses are recorded (for tests and
// the automation protocol) and handed to the backend (the browser's vibration call).
#include <functional>
#include <string>
#include <vector>

namespace ts {

enum class HapticKind { Light, Medium, Rigid, Soft, Selection, Success, Failure };
const char* hapticName(HapticKind k);

class Haptics {
public:
    void pulse(HapticKind kind);
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    std::vector<HapticKind> take();
    void setBackend(std::function<void(HapticKind)> f) { backend_ = std::move(f); }

private:
    std::vector<HapticKind> felt_;
    std::function<void(HapticKind)> backend_;
    bool enabled_ = true;
};

}  // namespace ts
