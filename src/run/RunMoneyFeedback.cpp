#include "run/RunMoneyFeedback.h"

#include "core/EX_GameManager.h"
#include "core/Tags.h"
#include "run/RunLook.h"
#include "run/RunPopups.h"

namespace {

RunPopups::Look pickupLook() {
    RunPopups::Look l;
    l.name = "pickupPopup";
    l.color = {0.62f, 1.0f, 0.52f, 1.0f};
    l.size = 84.0f;  // the row's front is far ahead once the row is long
    l.offset = {0.0f, 1.2f, 0.0f};
    l.hold = 0.45f;
    return l;
}

RunPopups::Look gateLook(KindStep step) {
    RunPopups::Look l;
    l.name = "gateTag";
    const bool up = step == KindStep::Up;
    l.color = up ? RunLook::kGold : glm::vec4(1.0f, 0.62f, 0.58f, 1.0f);
    l.flashColor = up ? glm::vec4(1.0f, 0.88f, 0.35f, 1.0f) : glm::vec4(1.0f, 0.35f, 0.32f, 1.0f);
    l.size = 72.0f;
    // Beside the row rather than over it, and a step nearer the camera than the bill, so the
    // gate's posts do not cover it.
    l.offset = {1.3f, 0.0f, -1.0f};
    l.hold = 0.35f;
    return l;
}

RunPopups::Look atmLook(bool finish) {
    RunPopups::Look l;
    l.name = "atmPopup";
    l.color = {0.55f, 1.0f, 0.7f, 1.0f};
    l.size = 80.0f;
    // The finish ATM stands beside the track at the picture's edge: its count shows toward
    // the track.
    l.offset = finish ? glm::vec3(3.0f, 2.6f, 0.0f) : glm::vec3(0.0f, 3.3f, 0.0f);
    l.hold = 0.6f;
    return l;
}

RunPopups::Look lossLook() {
    RunPopups::Look l;
    l.name = "lossPopup";
    l.color = {1.0f, 0.34f, 0.3f, 1.0f};
    l.sign = '-';
    l.size = 84.0f;  // like a pickup's: the same place, the other way
    l.offset = {0.0f, 1.2f, 0.0f};
    l.hold = 0.5f;
    return l;
}

// The bills this near the hand (the row's local z) pass a gate just in front of the runner,
// where a tag would stand beside the money tag over its head and read as part of it.
constexpr float kNearHand = 4.0f;

bool playing() {
    const EX_GameManager* gm = EX_GameManager::Instance();
    return gm && gm->state == EX_GameManager::STATE::Play;
}

}  // namespace

void wireMoneyFeedback(EX_GameManager& gm, RunPopups& popups) {
    static const RunPopups::Look kPickup = pickupLook(), kUp = gateLook(KindStep::Up),
                                 kDown = gateLook(KindStep::Down), kAtm = atmLook(false), kFinishAtm = atmLook(true),
                                 kLoss = lossLook();
    ts::Ref<RunPopups> shown(&popups);
    // Every pickup lands on the row: they count together however the row's front moves.
    const ts::ObjectId row = gm.cashParent ? gm.cashParent->id() : ts::ObjectId{};
    gm.moments.picked.set([shown, row](ts::GameObject& bill, float value) {
        if (RunPopups* p = shown.get(); p && playing()) p->Count(row, bill.transform(), value, kPickup);
    });
    gm.moments.changed.set([shown, row](ts::GameObject& bill, KindStep step) {
        RunPopups* p = shown.get();
        if (!p || !playing()) return;
        // Every changed bill flashes; the row passing a gate carries one tag, by the bill that
        // changed last, until the last few bills by the hand. Up is twice the money (cash to
        // gold, gold to gem), down half.
        const bool up = step == KindStep::Up;
        const RunPopups::Look& look = up ? kUp : kDown;
        p->Flash(bill.transform(), look);
        if (bill.transform().localPosition().z >= kNearHand || !p->Holding(row, look))
            p->Tag(row, bill.transform(), up ? "x2" : "/2", look);
    });
    // Where the row now ends: bill after bill knocked off counts up there in one pop-up.
    gm.moments.lost.set([shown, row](ts::GameObject& end, float value) {
        if (RunPopups* p = shown.get(); p && playing()) p->Count(row, end.transform(), value, kLoss);
    });
    gm.moments.deposited.set([shown](ts::GameObject& atm, float value) {
        if (RunPopups* p = shown.get(); p && playing())
            p->Count(atm.id(), atm.transform(), value, atm.compareTag(Tags::FinishAtm) ? kFinishAtm : kAtm);
    });
}
