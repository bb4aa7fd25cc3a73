#include "core/FinishSequence.h"

#include <algorithm>
#include <cmath>

#include "core/ChildSlots.h"
#include "core/EX_GameManager.h"
#include "core/EX_TimeManager.h"
#include "core/MoneyItem.h"
#include "core/PileSize.h"
#include "core/SoundId.h"
#include "core/Tags.h"
#include "platform/SaturatingTruncate.h"
#include "services/AbVariants.h"
#include "platform/services/Services.h"
#include "platform/TweenEngine.h"
#include "platform/PreferenceStore.h"

namespace {

constexpr float kPileStep = 0.3f;      // height of one pile bill
constexpr float kPileTop = 0.5f;
constexpr float kHeightSlack = 0.01f;  // far below the 0.1 between two possible heights
constexpr float kReachPunch = 1.2f;    // the counter's figures at the multiplier (on its swell), settling back to 1
constexpr float kReachSettle = 0.3f;

// The finish's timeline, in seconds of game time.
constexpr float kBillIntoAtm = 0.5f;     // a bill flies into the finish ATM and shrinks away
constexpr float kBillRegrow = 0.1f;      // then, hidden, takes its size back
constexpr float kLineToPile = 1.6f;      // from the finish line to the first pile bill
constexpr float kBillToPlace = 0.5f;     // an ATM bill flies to the character's place
constexpr float kAllBillsLeave = 0.95f;  // the ATM's bills leave one after another within this
constexpr float kSeat = 0.5f;            // the character steps onto the first pile bill and turns round
constexpr float kCameraPullBack = 1.0f;  // once the column stands
constexpr float kBeforeRise = 0.55f;
constexpr float kCount = 2.95f;  // the badge's count and the climb's ticks, just inside the lift
constexpr float kLift = 3.0f;
constexpr float kBadgeSwell = 0.5f;    // each way
constexpr float kToMultiplier = 0.5f;  // from the top to the multiplier, and to the win
constexpr float kToWin = 1.2f;

ts::Haptics& haptics() { return ts::Sdks().haptics; }

ts::Transform* mainCamera() {
    ts::GameObject* cam = ts::Scenes().findWithTag(Tags::MainCamera);
    return cam ? &cam->transform() : nullptr;
}

// Drops the fraction of the amount, so 1250.9 is shown as 1250. A missing holder or label child
// leaves everything as it is.
void setLabelText(ts::GameObject* holder, float amount) {
    if (!holder) return;
    if (auto* label = slotComponent<ts::TextLabel>(holder->transform(), ChildSlots::Label))
        label->text = EX_GameManager::prettyCurrency(ts::saturatingTruncate<int64_t>(amount), "$");
}

}  // namespace

// ---------------------------------------------------------------- 1. deposit

void FinishSequence::deposit(ts::GameObject& cash, ts::GameObject& target) {
    ts::Sound().play(SoundId::AtmDeposit);
    if (auto* atm = target.getComponent<MoneyItem>()) {
        atm->tookBill(false);
        atm->showTotal(gm_.atmCollectedMoney);
    }
    ts::Transform& tr = cash.transform();
    const ts::Transform* slot = slotIn(target.transform(), ChildSlots::AtmDropPoint);
    const ts::Transform& drop = slot ? *slot : target.transform();
    ts::Tweens().start(ts::TweenDef::move(tr, drop.position(), kBillIntoAtm));
    gm_.followDelay -= EX_GameManager::kFollowPerBill;
    ts::Ref<ts::GameObject> ref(&cash);
    ts::Tweens().start(ts::TweenDef::scale(tr, glm::vec3(0.0f), kBillIntoAtm)).onComplete([ref] {
        if (ts::GameObject* bill = ref.get()) {
            bill->setActive(false);
            ts::Tweens().start(ts::TweenDef::scale(bill->transform(), glm::vec3(1.0f), kBillRegrow));
        }
    });
    const auto it = std::find(gm_.moneys.begin(), gm_.moneys.end(), ref);
    if (it == gm_.moneys.end()) return;
    const float value = EX_GameManager::BillValue(cash);
    gm_.balance_.depositedAtFinish(value);
    gm_.moneys.erase(it);
    gm_.moments.deposited(target, value);
}

// ---------------------------------------------------------------- 2. the finish line

void FinishSequence::reachLine(ts::Transform& finish, ts::Transform& player) {
    if (AbVariants::finishAnimation())
        gm_.FinishAtmAnimStart();
    else
        gm_.UpdateMoneyAtm();

    if (!(gm_.handScore > 0.0f) && gm_.moneys.empty()) {
        gm_.Lose();
        return;
    }
    ts::Ref<ts::Transform> line(&finish);
    ts::Ref<ts::Transform> self(&player);
    EX_TimeManager::Delay(kLineToPile).onComplete([line, self] {
        if (line && self) EX_GameManager::Instance()->PileMoneys(*line, *self);
    });
}

void FinishSequence::placePile() {
    // The score loses its fraction and is clamped to the int range before it is sized. moneyHs is
    // the depth of the column in steps, while Bills gives the number of objects made for it;
    // placeNext brings the two together.
    gm_.moneyHs = PileSize::Of(ts::saturatingTruncate<int32_t>(gm_.handScore));
    ts::Log().info("MONEY HS = " + std::to_string(gm_.moneyHs));
    // Without a template nothing is added, and an empty moneyAtm sends buildColumn straight to the
    // win.
    if (!gm_.cashGO) return;
    for (int i = PileSize::Bills(gm_.moneyHs); i > 0; --i) gm_.moneyAtm.push_back(&gm_.cashGO->instantiate());
}

void FinishSequence::startFlight() {
    // A second call would run UpdateMoneyAtm again and start a second chain of flights on the same
    // counter.
    if (gm_.startFinishAnimDoOnce) return;
    gm_.startFinishAnimDoOnce = true;
    // Has to come before the first flight, because flyNext takes its bills from moneyAtm.
    gm_.UpdateMoneyAtm();
    // At most 15 bills fly: 200 collected gives 15, 7.8 gives 7, and 0 makes flyNext return at
    // once.
    if (gm_.atmCollectedMoney >= 15.0f) {
        gm_.finishAtmAnimLimit = 15;
    } else {
        gm_.finishAtmAnimLimit = ts::saturatingTruncate<int32_t>(gm_.atmCollectedMoney);
        ts::Log().info("girdi");
    }
    gm_.FinishAtmAnim();
}

void FinishSequence::flyNext() {
    // Ends after the last pile bill when the ATM holds more than the pile has bills.
    const int n = gm_.finishAtmAnimCounter;
    if (n >= gm_.finishAtmAnimLimit || n >= static_cast<int>(gm_.moneyAtm.size())) return;
    ts::GameObject* bill = gm_.moneyAtm[static_cast<size_t>(n)].get();
    ts::Transform* atm = gm_.finishAtm.get();
    ts::Transform* place = gm_.playerFinishPlace.get();
    if (bill && place) {
        ts::Transform& tr = bill->transform();
        if (atm) {
            const ts::Transform* drop = slotIn(*atm, ChildSlots::AtmDropPoint);
            tr.setPosition((drop ? *drop : *atm).position());
        }
        ts::Tweens().start(ts::TweenDef::move(tr, place->position(), kBillToPlace));
        tr.setEulerAngles(place->eulerAngles());
    }
    ts::Ref<EX_GameManager> self(&gm_);
    EX_TimeManager::Delay(kAllBillsLeave / static_cast<float>(gm_.finishAtmAnimLimit)).onComplete([self] {
        if (EX_GameManager* gm = self.get()) {
            ++gm->finishAtmAnimCounter;
            gm->FinishAtmAnim();
        }
    });
}

// ---------------------------------------------------------------- 3. the column

// Called once per pile bill: each places one bill 0.3 below the one before, the lowest at
// the full size's depth, and chains the one above to it.
void FinishSequence::buildColumn(ts::Transform& finish, ts::Transform& player) {
    for (const auto& ref : gm_.moneys)
        if (ts::GameObject* bill = ref.get()) bill->transform().setPosition(glm::vec3(0.0f));

    // Winning here also keeps liftColumn from calling back() on an empty pile.
    if (gm_.moneyAtm.empty()) {
        winWithoutPile();
    } else if (gm_.counter == static_cast<int>(gm_.moneyAtm.size())) {
        columnDone();
    } else {
        placeNext(finish, player);
    }
}

void FinishSequence::columnDone() {
    if (ts::Transform* cam = mainCamera())
        ts::Tweens().start(ts::TweenDef::moveLocalAxis(*cam, ts::Axis::Z, -9.0f, kCameraPullBack));
    after(kBeforeRise, &FinishSequence::rise);
}

void FinishSequence::placeNext(ts::Transform& finish, ts::Transform& player) {
    gm_.finishLine = true;
    const size_t index = static_cast<size_t>(gm_.counter);
    ts::GameObject* b = gm_.moneyAtm[index].get();
    if (!b) return;
    const int n = index + 1 == gm_.moneyAtm.size() ? gm_.moneyHs : gm_.counter;
    const float placeZ = gm_.playerFinishPlace ? gm_.playerFinishPlace->position().z : 0.0f;
    b->transform().setPosition({0.0f, kPileTop - kPileStep * static_cast<float>(n), placeZ});

    if (index == 0) seat(player, *b);
    else if (ts::GameObject* above = gm_.moneyAtm[index - 1].get())
        above->transform().setParent(&b->transform(), true);
    ++gm_.counter;
    gm_.PileMoneys(finish, player);
    if (index == 0) gm_.hooks.cameraTarget(b->transform());
    if (ts::TextLabel* label = gm_.moneyText.get()) label->text = std::to_string(gm_.counter);
}

// The top bill carries the character.
void FinishSequence::seat(ts::Transform& player, ts::GameObject& top) {
    if (ts::Transform* wad = slotIn(player, ChildSlots::HandMoney)) wad->gameObject().setActive(false);
    ts::Tweens().start(ts::TweenDef::move(player, top.transform().position() + glm::vec3(0.0f, 0.5f, -0.6f), kSeat));
    ts::Tweens().start(ts::TweenDef::rotate(player, {0.0f, 180.0f, 0.0f}, kSeat));
    gm_.hooks.sit();
    player.setParent(&top.transform(), true);
}

// ---------------------------------------------------------------- 4. the rise

void FinishSequence::rise() {
    if (auto* indicator = gm_.ingamemonetindicator.get()) indicator->setActive(false);
    if (auto* indicator = gm_.finishMultiplyMoneyIndicator.get()) indicator->setActive(true);
    if (auto* trigger = gm_.playerMultiplierTrigger.get()) trigger->setActive(true);
    countUp();
    tickWhileRising();
    liftColumn();
}

// The badge counts from 0 up to the hand score while the column rises.
void FinishSequence::countUp() {
    ts::Ref<EX_GameManager> self(&gm_);
    currentMoney_ = 0.0f;
    ts::TweenDef count = ts::TweenDef::value([self] { return self ? self->finish_.currentMoney_ : 0.0f; },
                                             [self](float v) {
                                                 if (EX_GameManager* gm = self.get()) {
                                                     gm->finish_.currentMoney_ = v;
                                                     setLabelText(gm->finishMultiplyMoneyIndicator.get(), v);
                                                 }
                                             },
                                             gm_.handScore, kCount, self);
    count.ease = ts::Ease::OutQuad;
    ts::Tweens().start(count);
}

// A light pulse and a tick for every bill's height the character climbs.
void FinishSequence::tickWhileRising() {
    ts::Transform* player = gm_.hooks.character();
    ts::Ref<ts::Transform> playerTr = player;
    playerLastY_ = player ? player->position().y : 0.0f;
    ts::Ref<EX_GameManager> self(&gm_);
    EX_TimeManager::Delay(kCount, ts::Ease::OutQuad).onUpdate([self, playerTr] {
        EX_GameManager* gm = self.get();
        ts::Transform* p = playerTr.get();
        if (!gm || !p) return;
        if (p->position().y - gm->finish_.playerLastY_ >= kPileStep) {
            gm->finish_.playerLastY_ = p->position().y;
            haptics().pulse(ts::HapticKind::Light);
            ts::Sound().play(SoundId::RiseTick);
        }
    });
}

void FinishSequence::liftColumn() {
    ts::GameObject* root = gm_.moneyAtm.back().get();
    if (!root) return;
    ts::TweenDef lift = ts::TweenDef::moveAxis(root->transform(), ts::Axis::Y, kPileTop, kLift);
    lift.ease = ts::Ease::OutQuad;
    ts::Ref<EX_GameManager> self(&gm_);
    ts::Tweens()
        .start(lift)
        .onUpdate([self] {
            if (EX_GameManager* gm = self.get()) gm->finish_.pushMarker();
        })
        .onComplete([self] {
            if (EX_GameManager* gm = self.get()) gm->finish_.riseDone();
        });
}

// The best-pile marker is pushed up under the character and never moves down.
void FinishSequence::pushMarker() {
    ts::Transform* p = gm_.hooks.character();
    ts::Transform* marker = gm_.highScoreObject.get();
    if (!p || !marker) return;
    const glm::vec3 m = marker->position();
    if (m.y < p->position().y) marker->setPosition({m.x, p->position().y - 0.27f, m.z});
}

void FinishSequence::riseDone() {
    if (ts::Transform* marker = gm_.highScoreObject.get()) ts::Prefs().setFloat("HighScorePos", marker->position().y);
    pulseBadge();
    after(kToMultiplier, &FinishSequence::multiplierStep);
    after(kToWin, &FinishSequence::winStep);
}

// The badge swells by half and back, relative to whatever size it has.
void FinishSequence::pulseBadge() {
    ts::GameObject* badge = gm_.finishMultiplyMoneyIndicator.get();
    if (!badge) return;
    auto swell = [](ts::Transform& tr, float by) {
        ts::TweenDef d = ts::TweenDef::scale(tr, glm::vec3(by), kBadgeSwell);
        d.relative = true;
        d.ease = ts::Ease::OutSine;
        return ts::Tweens().start(d);
    };
    ts::Ref<ts::Transform> tr(&badge->transform());
    swell(*tr, 1.5f).onComplete([tr, swell] {
        if (ts::Transform* t = tr.get()) swell(*t, -1.5f);
    });
}

// ---------------------------------------------------------------- 5. the multiplier, 6. the win

void FinishSequence::multiplierStep() {
    ts::Transform* player = gm_.hooks.character();
    const float y = player ? player->position().y : 0.0f;
    // A tenth per 2.5 units of height. Counted in whole tenths so that the reward is the
    // amount a player works out (6000 x 10.1 pays 60600, not 60599.99).
    // The column's transforms leave the height a hair off its nominal 1.0 + 0.3 x size, so
    // a column that ends exactly on a step boundary (2.5, 17.5, ...) still counts that step.
    const long tenths = std::lround(gm_.multiply * 10.0f) + static_cast<int>((y + kHeightSlack) / 2.5f) + 1;
    const double exact = static_cast<double>(tenths) / 10.0;
    gm_.multiply = static_cast<float>(exact);
    gm_.handScore = static_cast<float>(static_cast<double>(gm_.handScore) * exact);
    gm_.balance_.multiplied();
    setLabelText(gm_.finishMultiplyMoneyIndicator.get(), gm_.handScore);
    reachedTheTop();
}

// The moment the run's money is multiplied is heard, felt and seen: a fanfare, a success
// pulse, and the counter's figures jump and settle.
void FinishSequence::reachedTheTop() {
    ts::Sound().play(SoundId::MultiplierReach);
    haptics().pulse(ts::HapticKind::Success);
    ts::GameObject* badge = gm_.finishMultiplyMoneyIndicator.get();
    ts::Transform* figures = badge ? slotIn(badge->transform(), ChildSlots::Label) : nullptr;
    if (!figures) return;
    figures->setLocalScale(glm::vec3(kReachPunch));
    ts::TweenDef settle = ts::TweenDef::scale(*figures, glm::vec3(1.0f), kReachSettle);
    settle.ease = ts::Ease::OutBack;
    ts::Tweens().start(settle);
}

void FinishSequence::winStep() {
    gm_.Win();
    if (ts::GameObject* score = gm_.Score.get()) score->setActive(false);
}

// Runs `step` of the finish after `seconds` of game time, unless the scene has gone.
void FinishSequence::after(float seconds, void (FinishSequence::*step)()) {
    // The sequence is a member of the manager, so a live manager means a live sequence. The step
    // is reached through the Ref instead of a captured this, which could dangle.
    ts::Ref<EX_GameManager> self(&gm_);
    EX_TimeManager::Delay(seconds).onComplete([self, step] {
        if (EX_GameManager* gm = self.get()) (gm->finish_.*step)();
    });
}

void FinishSequence::winWithoutPile() {
    ts::Log().info("No pile bill: the level is won with the hand score as it is");
    winStep();
}
