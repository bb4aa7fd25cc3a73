#include "scenes/RunMoneyFeedback.h"

#include "core/EX_GameManager.h"
#include "scenes/RunLook.h"
#include "scenes/RunPopups.h"

namespace {

RunPopups::Look pickupLook() {
    RunPopups::Look l;
    l.name = "pickupPopup";
    l.color = {0.62f, 1.0f, 0.52f, 1.0f};
    l.size = 70.0f;
    l.offset = {0.0f, 1.2f, 0.0f};
    l.hold = 0.45f;
    return l;
}

RunPopups::Look gateLook(KindStep step) {
    RunPopups::Look l;
    l.name = "gateTag";
    const bool up = step == KindStep::Up;
    l.color = up ? RunLook::kGold : glm::vec4(1.0f, 0.62f, 0.58f, 1.0f);
    l.flashColor = up ? glm::vec4(1.0f, 0.93f, 0.5f, 0.9f) : glm::vec4(1.0f, 0.4f, 0.38f, 0.85f);
    l.size = 72.0f;
    // Beside the row rather than over it, clear of the money tag over the runner's head
    // when the last bills pass.
    l.offset = {1.2f, 0.5f, 0.0f};
    l.hold = 0.35f;
    return l;
}

RunPopups::Look atmLook() {
    RunPopups::Look l;
    l.name = "atmPopup";
    l.color = {0.55f, 1.0f, 0.7f, 1.0f};
    l.size = 80.0f;
    l.offset = {0.0f, 3.3f, 0.0f};
    l.hold = 0.6f;
    return l;
}

bool playing() {
    const EX_GameManager* gm = EX_GameManager::Instance();
    return gm && gm->state == EX_GameManager::STATE::Play;
}

}  // namespace

void wireMoneyFeedback(EX_GameManager& gm, RunPopups& popups) {
    static const RunPopups::Look kPickup = pickupLook(), kUp = gateLook(KindStep::Up),
                                 kDown = gateLook(KindStep::Down), kAtm = atmLook();
    ts::Ref<RunPopups> shown(&popups);
    // Every pickup lands on the row: they count together however the row's front moves.
    const ts::ObjectId row = gm.cashParent ? gm.cashParent->id() : ts::ObjectId{};
    gm.moments.onPicked = [shown, row](ts::GameObject& bill, float value) {
        if (RunPopups* p = shown.get(); p && playing()) p->Count(row, bill.transform(), value, kPickup);
    };
    gm.moments.onChanged = [shown, row](ts::GameObject& bill, KindStep step) {
        RunPopups* p = shown.get();
        if (!p || !playing()) return;
        // Every changed bill flashes; the row passing a gate carries one tag, over the bill
        // that changed last. Up is twice the money (cash to gold, gold to gem), down half.
        const bool up = step == KindStep::Up;
        p->Flash(bill.transform(), up ? kUp : kDown);
        p->Tag(row, bill.transform(), up ? "x2" : "/2", up ? kUp : kDown);
    };
    gm.moments.onDeposited = [shown](ts::GameObject& atm, float value) {
        if (RunPopups* p = shown.get(); p && playing()) p->Count(atm.id(), atm.transform(), value, kAtm);
    };
}
