#pragma once
// The bill kinds and what each is worth, in units of the income per bill ("IncomeValue").
// The one table for a bill's value, the step a gate adds or takes, and what the bot
// expects of a gate.
#include <cstdint>

enum class BillKind : uint8_t { Cash, Gold, Gem };

class BillKinds {
public:
    // Cash 1, gold 2, gem 4.
    static float Factor(BillKind kind);
    // What a gate adds lifting a bill into `kind`, and takes lowering it out of `kind`:
    // its factor less the factor of the kind below (cash 0, gold 1, gem 2).
    static float GateStep(BillKind kind);
    // What an upgrade gate would add to a bill of `kind` (0 for a gem: it stays a gem).
    static float UpgradeGain(BillKind kind);
};
