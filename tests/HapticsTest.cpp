#include <gtest/gtest.h>

#include "platform/services/Haptics.h"

using ts::HapticKind;

// Pulses of one kind closer than a hand can tell apart are felt once; another kind, or the
// same kind once the gap has passed, is felt again. Switched off, nothing is felt.
TEST(Haptics, PulsesOfOneKindCloserThanTheGapAreFeltAsOne) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, HapticKind>> pulses;  // (seconds, kind)
        std::vector<HapticKind> felt;
    };
    const Case cases[] = {
        {"a rise's ticks, 30 ms apart",
         {{0.0, HapticKind::Light}, {0.03, HapticKind::Light}, {0.06, HapticKind::Light}, {0.09, HapticKind::Light}},
         {HapticKind::Light, HapticKind::Light}},
        {"two in one frame", {{1.0, HapticKind::Medium}, {1.0, HapticKind::Medium}}, {HapticKind::Medium}},
        {"another kind is another moment",
         {{0.0, HapticKind::Light}, {0.01, HapticKind::Success}, {0.02, HapticKind::Selection}},
         {HapticKind::Light, HapticKind::Success, HapticKind::Selection}},
        {"a gap long enough", {{0.0, HapticKind::Soft}, {0.07, HapticKind::Soft}}, {HapticKind::Soft, HapticKind::Soft}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ts::Haptics haptics;
        double now = 0.0;
        haptics.setClock([&now] { return now; });
        std::vector<HapticKind> backend;
        haptics.setBackend([&backend](HapticKind k) { backend.push_back(k); });
        for (const auto& [at, kind] : c.pulses) {
            now = at;
            haptics.pulse(kind);
        }
        EXPECT_EQ(haptics.take(), c.felt);
        EXPECT_EQ(backend, c.felt);  // one vibration call per pulse felt
    }
    ts::Haptics off;
    off.setEnabled(false);
    off.pulse(HapticKind::Success);
    EXPECT_TRUE(off.take().empty());
}
