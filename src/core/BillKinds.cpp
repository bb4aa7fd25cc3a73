#include "core/BillKinds.h"

namespace {

struct KindRow {
    BillKind kind;
    float factor;
};

// In order of value: a gate moves a bill one row up or down.
constexpr KindRow kKinds[] = {{BillKind::Cash, 1.0f}, {BillKind::Gold, 2.0f}, {BillKind::Gem, 4.0f}};
constexpr int kCount = sizeof(kKinds) / sizeof(kKinds[0]);

int row(BillKind kind) {
    for (int i = 0; i < kCount; ++i)
        if (kKinds[i].kind == kind) return i;
    return 0;
}

}  // namespace

float BillKinds::Factor(BillKind kind) { return kKinds[row(kind)].factor; }

float BillKinds::GateStep(BillKind kind) {
    const int i = row(kind);
    return i == 0 ? 0.0f : kKinds[i].factor - kKinds[i - 1].factor;
}

float BillKinds::UpgradeGain(BillKind kind) {
    const int i = row(kind);
    return i + 1 < kCount ? GateStep(kKinds[i + 1].kind) : 0.0f;
}
