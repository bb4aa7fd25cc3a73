#include "core/EX_GameManager.h"

#include <algorithm>

#include "core/EX_LevelManager.h"
#include "core/LevelReward.h"
#include "core/MoneyItem.h"
#include "core/StageUIManager.h"
#include "core/Tags.h"
#include "platform/Collider.h"
#include "platform/NumberText.h"
#include "platform/Rigidbody.h"
#include "platform/SaturatingTruncate.h"
#include "platform/StartUpMark.h"
#include "platform/render/Animator.h"
#include "services/AbVariants.h"
#include "services/DesignParams.h"
#include "platform/services/Services.h"
#include "platform/GameTime.h"
#include "platform/TweenEngine.h"
#include "platform/PreferenceStore.h"
#include "platform/PointerInput.h"
#include "platform/Resources.h"

namespace {

// Lowest and highest follow factor during play. The carried bills move it away from the base by
// kFollowPerBill each.
constexpr float kFollowBase = 0.3f;
constexpr float kFollowMax = 0.6f;

int shownLevel() { return EX_LevelManager::Instance()->currentLevelNumber + 1; }
float income() { return designFloat(&DPManager::IncomeValue); }
ts::Haptics& haptics() { return ts::Sdks().haptics; }

}  // namespace

// ---------------------------------------------------------------- scene start and first tap

void EX_GameManager::onStart() {
    GameManager::onStart();

    const int L = shownLevel();
    const int intro = designInt(&DPManager::Factory_Intro_Level);
    if (intro == L) hooks.openFactory(true);
    if (AbVariants::factoryButton()) {
        if (intro < L)
            if (auto* button = factory_Button.get()) button->setActive(true);
    } else if (intro < L) {
        hooks.openFactory(false);
    }

    SetHaptics(designInt(&DPManager::HapticsActive) == 1);

    if (auto* place = ts::Scenes().findWithTag(Tags::PlayerFinishPlace)) playerFinishPlace = &place->transform();
    if (auto* marker = ts::Scenes().findWithTag(Tags::HighScore)) highScoreObject = &marker->transform();
    if (auto* marker = highScoreObject.get()) {
        glm::vec3 p = marker->position();
        p.y = ts::Prefs().getFloat("HighScorePos", -150.0f);
        marker->setPosition(p);
    }

    const int level = EX_LevelManager::Instance()->currentLevelNumber;
    ts::Log().info(std::to_string(level));
    ts::Time().setTimeScale(1.0f);
    followDelay = kFollowBase;
    if (level == 2) ts::Log().info("rate");
}

void EX_GameManager::FirstTap() {
    const int L = shownLevel();
    ts::Sdks().analytics.levelStarted(L);
    ts::markStartUp("run started");
    // The camera glides in from the factory view, which opens before the level in variant 0.
    const bool glide = !AbVariants::factoryButton() &&
                       L >= designInt(&DPManager::Factory_Intro_Level);
    hooks.startCamera(glide);
    state = STATE::Play;
}

void EX_GameManager::SetHaptics(bool active) {
    ts::Prefs().setInt("HapticsActive", active ? 1 : 0);
    haptics().setEnabled(active);
}

// ---------------------------------------------------------------- every frame

void EX_GameManager::onUpdate() {
    if (!esoffCounterStop) {
        esoffCounter += ts::Time().deltaTime();
        if (esoffCounter >= 0.4f) {
            esoffCounterStop = true;
            hooks.uiInput(true);
        }
    }

    SetBalance();
    paceDrawing();

    const int64_t shown = ts::saturatingTruncate<int64_t>(handScore);
    if (auto* label = handscoreText.get(); label && shown != shownHandScore_) {
        label->text = prettyCurrency(shown, "$");
        shownHandScore_ = shown;
    }

    followDelay = kFollowBase + kFollowPerBill * static_cast<float>(moneys.size());
    if (state != STATE::Play) return;
    followDelay = std::clamp(followDelay, kFollowBase, kFollowMax);

    const ts::PointerInput& input = ts::Input();
    if (input.pressedThisFrame()) haptics().pulse(ts::HapticKind::Light);
    if (input.releasedThisFrame()) haptics().pulse(ts::HapticKind::Selection);
}

// The run moves at the display's rate, and so do the first seconds after it ends (the camera
// move, the confetti, the panel coming in). The screens that wait for a tap, the level start
// and the end panels once they stand, are drawn every other frame.
void EX_GameManager::paceDrawing() {
    constexpr float kEndSettles = 2.0f;
    const bool ended = state == STATE::Win || state == STATE::Lose;
    endedFor_ = ended ? endedFor_ + ts::Time().unscaledDeltaTime() : 0.0f;
    // The level start only once it takes taps: until then the splash stands over it.
    const bool waiting = (state == STATE::Pause && esoffCounterStop) || (ended && endedFor_ > kEndSettles);
    ts::Time().setRenderFrameInterval(waiting ? 2 : 1);
}

void EX_GameManager::onDestroy() { ts::Time().setRenderFrameInterval(1); }

void EX_GameManager::onAfterFrame() {
#ifndef NDEBUG
    CheckHandScore();
#endif
}

// ---------------------------------------------------------------- the carried row

void EX_GameManager::SetBalance() { row_.follow(); }
void EX_GameManager::TakeCash(ts::GameObject& other) {
    if (!conveyer) row_.take(other);
}
void EX_GameManager::SnakeEffect() { row_.pulse(); }
void EX_GameManager::CashCollision(ts::GameObject& cash, ts::GameObject& target, bool obs) {
    row_.collide(cash, target, obs);
}
void EX_GameManager::Slice(int index, glm::vec3 pos) { row_.slice(index, pos); }
void EX_GameManager::DestroyMoneys() { row_.destroyAll(); }
void EX_GameManager::DestroyGroundMoney() { hooks.sweepGround(); }

// ---------------------------------------------------------------- bill values and the hand score

float EX_GameManager::KindFactor(const MoneyItem* kind) { return BillKinds::Factor(kind ? kind->kind() : BillKind::Cash); }

float EX_GameManager::IncomePerBill() { return income(); }

// The kind's factor times the current income: with an income of 5, a gem is worth 20. A bill
// without a MoneyItem counts as cash and is worth 5.
float EX_GameManager::BillValue(const ts::GameObject& bill) {
    return KindFactor(bill.getComponent<MoneyItem>()) * income();
}

void EX_GameManager::ProcessHandScore(bool sum, ts::GameObject& cash) {
    const float v = BillValue(cash);
    handScore += sum ? v : -v;
}

// With `change` set, only the difference between two kinds moves the score, since the bill's
// earlier worth is already in it. For a bill just raised from gold to gem at an income of 5, the
// step is 2 and the score grows by 10, not by the gem's full 20.
void EX_GameManager::ProcessHandScore(bool sum, ts::GameObject& cash, bool change) {
    if (!change) {
        ProcessHandScore(sum, cash);
        return;
    }
    // A gate step: the kind is already the new one; a bill of no kind has none.
    const MoneyItem* item = cash.getComponent<MoneyItem>();
    const float v = (item ? BillKinds::GateStep(item->kind()) : 0.0f) * income();
    handScore += sum ? v : -v;
}

// Replaces the score outright, whatever the carried bills are worth.
void EX_GameManager::ProcessHandScore(int equal) { handScore = static_cast<float>(equal); }

bool EX_GameManager::CheckHandScore() const { return balance_.check(*this); }

// Call it after the bill has changed, with its worth from before: 20 before and 10 now passes on a
// difference of 10. A bill that is not in the row is ignored.
void EX_GameManager::keepOnHandOver(ts::GameObject& bill, float valueBefore) {
    if (std::find(moneys.begin(), moneys.end(), &bill) != moneys.end())
        balance_.keptOnHandOver(valueBefore - BillValue(bill));
}

// ---------------------------------------------------------------- skins and the character

void EX_GameManager::InitCharacter(const ts::Prefab* _characterPrefab) {
    hooks.uiInput(false);
    esoffCounter = 0.0f;
    esoffCounterStop = false;
    hooks.dressCharacter(_characterPrefab);
}

namespace {

// The copy of a bill in another look takes over everything that makes it that bill: kind,
// carried or loose, its collider and body as they stand. It starts at rest: a pulse or a
// pop under way dies with the old bill. False when the copy is no bill.
bool takeOverBill(ts::GameObject& bill, const ts::GameObject& old) {
    MoneyItem* to = bill.getComponent<MoneyItem>();
    ts::Collider* box = bill.getComponent<ts::Collider>();
    if (!to || !box) return false;
    bill.setName(old.name());
    bill.setTag(old.tag());
    if (const auto* from = old.getComponent<MoneyItem>()) to->takeOver(*from);
    if (const auto* from = old.getComponent<ts::Collider>()) {
        box->setCenter(from->center());
        box->setSize(from->size());
        box->setTrigger(from->isTrigger());
        box->setEnabled(from->enabled());
    }
    auto* body = bill.getComponent<ts::Rigidbody>();
    const auto* was = old.getComponent<ts::Rigidbody>();
    if (body && was) {
        body->setKinematic(was->isKinematic());
        body->setVelocity(was->velocity());
    }
    return true;
}

void setRagdoll(ts::Transform& characterParent, bool ragdoll) {
    std::vector<ts::Rigidbody*> bodies;
    characterParent.gameObject().getComponentsInChildren(bodies);
    for (ts::Rigidbody* b : bodies) b->setKinematic(!ragdoll);
    if (auto* anim = characterParent.gameObject().getComponent<ts::Animator>()) anim->setEnabled(!ragdoll);
    if (auto* own = characterParent.gameObject().getComponent<ts::Rigidbody>()) own->setKinematic(ragdoll);
}

}  // namespace

void EX_GameManager::InitCurrency(const ts::Prefab* _currencyprefab) {
    // Without a prefab the bills and the starting stack keep their present look.
    if (!_currencyprefab) return;
    for (ts::GameObject* old : ts::Scenes().findGameObjectsWithTag(Tags::Cash)) {
        const ts::Transform& from = old->transform();
        // Under the same parent: a carried bill stays in the row, a loose one on its level.
        ts::GameObject& bill = _currencyprefab->instantiate(from.position(), from.rotation(), from.parent());
        // Each copy comes from the same prefab, so an unsuitable one fails on the first bill,
        // before any old bill is replaced and before `cashHolderPrefab` changes.
        if (!takeOverBill(bill, *old)) {
            ts::Scenes().destroyImmediate(bill);
            ts::Log().error("InitCurrency: " + _currencyprefab->name() + " is no bill; the bills keep their look");
            return;
        }
        const ts::Ref<ts::GameObject> was(old), now(&bill);
        // Swapped in place so each bill keeps its position in the lists. The row depends on this:
        // collide() and slice() work by index, and an old reference left behind would go empty
        // once its bill is destroyed.
        for (auto* list : {&moneys, &moneysGround, &moneyAtm}) std::replace(list->begin(), list->end(), was, now);
        ts::Scenes().destroy(*old);
    }
    cashHolderPrefab = _currencyprefab;  // the starting stack is built of the look too
}

void EX_GameManager::CharacterRagdoll(ts::Transform& characterParent) { setRagdoll(characterParent, true); }
void EX_GameManager::CharacterUnRagdoll(ts::Transform& characterParent) { setRagdoll(characterParent, false); }

void EX_GameManager::Perfect() { GameManager::Perfect(); }

// ---------------------------------------------------------------- the finish, in FinishSequence's order

void EX_GameManager::FinishAtm(ts::GameObject& cash, ts::GameObject& target) { finish_.deposit(cash, target); }
void EX_GameManager::UpdateMoneyAtm() { finish_.placePile(); }
void EX_GameManager::FinishAtmAnimStart() { finish_.startFlight(); }
void EX_GameManager::FinishAtmAnim() { finish_.flyNext(); }
void EX_GameManager::PileMoneys(ts::Transform& finish, ts::Transform& player) { finish_.buildColumn(finish, player); }

void EX_GameManager::ReachFinishLine(ts::Transform& finish, ts::Transform& player) { finish_.reachLine(finish, player); }

void EX_GameManager::Multiplier(ts::GameObject& multiplier) {
    ts::Transform* parent = multiplier.transform().parent();
    if (!parent) return;
    ts::TweenDef back = ts::TweenDef::moveAxis(*parent, ts::Axis::Z, -5.0f, kMultiplierSlide);
    back.relative = true;
    ts::Tweens().start(back);
}

void EX_GameManager::Win() {
    if (state == STATE::Lose || state == STATE::Win) return;
    auto& analytics = ts::Sdks().analytics;
    analytics.customEvent("atm_collected", shownLevel(), ts::formatNumber(atmCollectedObjCount));
    analytics.levelCompleted(shownLevel());
    // Kept with the next level (the base stores it, this frame): a game closed on the
    // level-complete panel is paid at its next start.
    LevelReward::SetPending(LevelReward::Of(handScore, 1));
    GameManager::Win();
}

void EX_GameManager::Lose() {
    if (state == STATE::Lose || state == STATE::Win) return;
    ts::Sdks().analytics.levelFailed(shownLevel());
    GameManager::Lose();
}

// ---------------------------------------------------------------- stages

void EX_GameManager::NextStage() {
    // With three stages, the first two calls move the index to 1 and then 2, and the third
    // finishes the level. With a single stage the first call already wins.
    if (currentStageIndex + 1 < stageCount) {
        ++currentStageIndex;
        StageUIManager::Instance()->NextStage();
    } else {
        StageUIManager::Instance()->Finish();
        Win();
    }
}
