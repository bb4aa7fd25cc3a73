// The bill-kind table: the one source of a bill's value, a gate's step and what the bot
// expects an upgrade gate to add.
#include <gtest/gtest.h>

#include "core/BillKinds.h"

TEST(BillKinds, EachKindHasItsFactorItsGateStepAndItsUpgradeGain) {
    struct Case {
        BillKind kind;
        float factor, gateStep, upgradeGain;
    };
    const Case cases[] = {{BillKind::Cash, 1.0f, 0.0f, 1.0f},
                          {BillKind::Gold, 2.0f, 1.0f, 2.0f},
                          {BillKind::Gem, 4.0f, 2.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(BillKinds::Factor(c.kind), c.factor);
        EXPECT_EQ(BillKinds::GateStep(c.kind), c.gateStep);
        EXPECT_EQ(BillKinds::UpgradeGain(c.kind), c.upgradeGain);
    }
}
