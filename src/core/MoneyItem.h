#pragma once
// A bill (loose or carried) or an ATM as the run's money rules see it. The world's bill
// behaviour implements it, so the rules in core/ read a bill's kind and answer a deposit
// without knowing the world layer above them.
#include "core/BillKinds.h"
#include "platform/Component.h"

class MoneyItem : public ts::Behaviour {
public:
    TS_FOUND_BY_BASE(MoneyItem, ts::Behaviour)

    virtual BillKind kind() const = 0;
    // Carried in the row (true) or loose on the track.
    virtual void setCarried(bool carried) = 0;
    // An ATM took a bill: it bulges; a track ATM also sparkles (`glow`).
    virtual void tookBill(bool glow) = 0;
    // What the ATM's label shows as its total.
    virtual void showTotal(float amount) = 0;
    // This bill becomes `old` in another look: kind, carried or loose, and which kind's model
    // shows.
    virtual void takeOver(const MoneyItem& old) = 0;
};
