/*
 * Drops pulses while switched off or too close to the last of their kind, and passes the rest to a
 * capped list and the backend.
 */
#include "platform/services/Haptics.h"

namespace ts {

const char* hapticName(HapticKind k) {
    static const char* const names[] = {"light", "medium", "rigid", "soft", "selection", "success", "failure"};
    return names[static_cast<int>(k)];
}

void Haptics::pulse(HapticKind kind) {
    if (!enabled_) return;
    if (clock_) {
        const double now = clock_();
        double& last = lastFelt_[static_cast<int>(kind)];
        // A dropped pulse leaves last alone: of pulses at 0, 0.04 and 0.08 s, the first and third
        // are felt.
        if (now - last < kCoalesce) return;
        last = now;
    }
    if (felt_.size() < 4096) felt_.push_back(kind);
    if (backend_) backend_(kind);
}

std::vector<HapticKind> Haptics::take() {
    std::vector<HapticKind> out;
    out.swap(felt_);
    return out;
}

}  // namespace ts
