/*
 * Runs what a bill does on contact and what an ATM displays. Touches of a carried bill arrive in
 * onTriggerEnter, which routes them by tag to a handler; the handlers pass pickups, payments and
 * collisions to the game manager, or move the bill one kind up or down. The kind lives in
 * goldCheck and gemCheck, with neither set meaning cash. A gate change sets the flags first, then
 * tells the manager, swaps the models and starts a pop, and the change flag shuts out further
 * gates until that pop ends. Delayed callbacks hold a Ref, since the bill may be destroyed before
 * they fire.
 */
#include "world/HitCheck.h"

#include "core/ChildSlots.h"
#include "core/EX_GameManager.h"
#include "core/EX_TimeManager.h"
#include "core/SoundId.h"
#include "core/TagRoute.h"
#include "core/Tags.h"
#include "platform/Collider.h"
#include "platform/Rigidbody.h"
#include "platform/SaturatingTruncate.h"
#include "platform/render/MeshRenderer.h"
#include "services/AbVariants.h"
#include "world/AtmEventCheck.h"
#include "platform/services/Services.h"
#include "platform/TweenEngine.h"
#include "platform/Resources.h"

namespace {

// Durations, in seconds of game time.
constexpr float kConveyerHandOver = 0.1f;  // from reaching the conveyer to leaving the row
constexpr float kToFinishPlace = 0.5f;     // a handed-over bill's flight to the character's place
constexpr float kOffTheBelt = 1.0f;        // or its slide off the side
constexpr float kGatePop = 0.06f;          // each half of a gate's pop: the gate lock lasts both
constexpr float kEffectGone = 2.0f;        // a hit's particles have played out
constexpr float kAtmGulp = 0.2f;           // each way of an ATM's shape as it takes a bill

EX_GameManager& game() { return *EX_GameManager::Instance(); }

}  // namespace

void HitCheck::onTriggerEnter(ts::Collider& other) {
    if (!hit) return;  // a loose bill takes no action of its own
    static constexpr TagRoute<HitCheck> kRoutes[] = {
        {Tags::Cash, &HitCheck::takeLoose},       {Tags::Atm, &HitCheck::payAtm},
        {Tags::FinishAtm, &HitCheck::payFinishAtm}, {Tags::Change, &HitCheck::passGateUp},
        {Tags::ChangeLow, &HitCheck::passGateDown}, {Tags::Conveyer, &HitCheck::reachConveyer},
        {Tags::CreditCard, &HitCheck::hitObstacle}, {Tags::Hand, &HitCheck::hitObstacle},
    };
    routeByTag(kRoutes, *this, other);
}

void HitCheck::takeLoose(ts::Collider& other) {
    ts::GameObject& target = other.gameObject();
    const HitCheck* loose = target.getComponent<HitCheck>();
    if (!loose || loose->hit) return;
    game().TakeCash(target);
    // hit is read again because TakeCash decides whether the bill joins the row; the sound plays
    // only if it did, the haptic pulse either way.
    if (loose->hit) ts::Sound().play(SoundId::Pickup);
    ts::Sdks().haptics.pulse(ts::HapticKind::Soft);
}

void HitCheck::payAtm(ts::Collider& other) {
    if (main) return;
    ts::GameObject& target = other.gameObject();
    game().CashCollision(gameObject(), target, false);
    if (auto* events = target.getComponent<AtmEventCheck>())
        if (AbVariants::atmPushback()) events->FirstMoney();
}

void HitCheck::payFinishAtm(ts::Collider& other) { game().FinishAtm(gameObject(), other.gameObject()); }

void HitCheck::passGateUp(ts::Collider&) {
    Change();
    if (change) ts::Sound().play(SoundId::GateUp);
}

void HitCheck::passGateDown(ts::Collider&) {
    ChangeLower();
    if (change) ts::Sound().play(SoundId::GateDown);
}

// Runs for each carried bill that arrives. The short delay goes through a Ref, so a bill destroyed
// within that 0.1 s is skipped.
void HitCheck::reachConveyer(ts::Collider&) {
    if (main) return;
    game().DestroyGroundMoney();
    game().conveyer = true;
    ts::Ref<HitCheck> ref(this);
    EX_TimeManager::Delay(kConveyerHandOver).onComplete([ref] {
        if (HitCheck* bill = ref.get()) bill->handOverAtConveyer();
    });
}

void HitCheck::hitObstacle(ts::Collider& other) {
    if (main) return;
    // The burst comes before CashCollision, while the bill still has the position and kind it was
    // hit with. Gold is tested before gem, as in kind().
    burst(goldCheck ? goldParticle : gemCheck ? gemParticle : moneyParticle);
    ts::Sound().play(SoundId::Hit);
    game().CashCollision(gameObject(), other.gameObject(), true);
}

// Takes the bill out of the row and stops it, then moves it by tween alone. With the finish
// animation it flies to the character's place and turns to cash on arrival; without a place it
// stays where it stopped. Otherwise it slides to x = -5 and keeps its kind.
void HitCheck::handOverAtConveyer() {
    ts::Transform& tr = transform();
    tr.setParent(nullptr, true);
    ts::Rigidbody* body = gameObject().getComponent<ts::Rigidbody>();
    if (body) body->setVelocity(glm::vec3(0.0f));
    if (AbVariants::finishAnimation()) {
        if (body) body->setKinematic(true);
        ts::Transform* place = game().playerFinishPlace.get();
        if (!place) return;
        ts::Ref<HitCheck> ref(this);
        ts::Tweens().start(ts::TweenDef::move(tr, place->position(), kToFinishPlace)).onComplete([ref] {
            if (HitCheck* bill = ref.get()) bill->ChangeToMoney();
        });
    } else {
        ts::Tweens().start(ts::TweenDef::moveAxis(tr, ts::Axis::X, -5.0f, kOffTheBelt));
    }
}

// ---------------------------------------------------------------- kinds

void HitCheck::Change() {
    // ChangeToGold leaves change set while its pop runs, so the next test fails and one gate lifts
    // cash to gold, not straight on to gem. A gem matches neither test and stays a gem.
    if (!goldCheck && !gemCheck && !change && !main) ChangeToGold();
    if (goldCheck && !change && !main) ChangeToGem();
}

void HitCheck::ChangeLower() {
    // The mirror of Change: gold drops to cash, gem to gold. Cash has neither flag set, so a
    // lowering gate leaves it alone.
    if (goldCheck && !change && !main) ChangeGoldToCash();
    if (gemCheck && !change && !main) ChangeGemToGold();
}

void HitCheck::ChangeToGold() {
    change = true;
    goldCheck = true;
    // Called after the flags are set, so kind() already answers with the new kind while the
    // manager works. The other gate changes keep the same order.
    game().ProcessHandScore(true, gameObject(), true);
    show(cash, false);
    show(gold, true);
    pop(gold.get());
    game().moments.changed(gameObject(), KindStep::Up);
}

void HitCheck::ChangeToGem() {
    change = true;
    goldCheck = false;
    gemCheck = true;
    game().ProcessHandScore(true, gameObject(), true);
    show(gold, false);
    show(gem, true);
    pop(gem.get());
    game().moments.changed(gameObject(), KindStep::Up);
}

void HitCheck::ChangeGoldToCash() {
    change = true;
    goldCheck = false;
    game().ProcessHandScore(false, gameObject());
    show(cash, true);
    show(gold, false);
    pop(cash.get());
    burst(goldParticle);
    game().moments.changed(gameObject(), KindStep::Down);
}

void HitCheck::ChangeGemToGold() {
    change = true;
    goldCheck = true;
    gemCheck = false;
    game().ProcessHandScore(false, gameObject());
    show(gold, true);
    show(gem, false);
    pop(gold.get());
    burst(gemParticle);
    game().moments.changed(gameObject(), KindStep::Down);
}

void HitCheck::ChangeToMoney() {
    // Taken first, while the kind flags still stand: the value before the change is what
    // keepOnHandOver needs below. No pop is started here, so nothing in this method clears change
    // again.
    const float before = EX_GameManager::BillValue(gameObject());
    change = true;
    goldCheck = false;
    gemCheck = false;
    show(cash, true);
    show(gold, false);
    show(gem, false);
    if (hit) game().keepOnHandOver(gameObject(), before);
}

// Swells the model to scale 2.5, then settles it at 2.0. Each way out, whether no model, a model
// destroyed midway or a finished settle, must clear change, or gates would ignore this bill from
// then on.
void HitCheck::pop(ts::GameObject* model) {
    // The gate lock lasts as long as the pop: 0.12 s.
    ts::Ref<HitCheck> ref(this);
    if (!model) {
        change = false;
        return;
    }
    ts::Ref<ts::Transform> tr(&model->transform());
    ts::Tweens().start(ts::TweenDef::scale(model->transform(), glm::vec3(2.5f), kGatePop)).onComplete([ref, tr] {
        ts::Transform* t = tr.get();
        if (!t) {
            if (HitCheck* bill = ref.get()) bill->change = false;
            return;
        }
        ts::TweenDef settle = ts::TweenDef::scale(*t, glm::vec3(2.0f), kGatePop);
        settle.ease = ts::Ease::InQuart;
        ts::Tweens().start(settle).onComplete([ref] {
            if (HitCheck* bill = ref.get()) bill->change = false;
        });
    });
}

// A kind without a particle prefab shows nothing. The effect is an object of its own, so it plays
// on if the bill is destroyed, and it is removed after 2 s.
void HitCheck::burst(const ts::Prefab* effect) {
    if (!effect) return;
    ts::GameObject& fx = effect->instantiate(transform().position(), glm::quat(1, 0, 0, 0));
    ts::Scenes().destroy(fx, kEffectGone);
}

// ---------------------------------------------------------------- ATMs

void HitCheck::onStart() {
    // Only an ATM shows anything every frame: the hundreds of bills need no call.
    if (!atm) skipMoments(Moments::update);
}

void HitCheck::onUpdate() {
    if (!atm) return;
    if (auto* mesh = gameObject().getComponent<ts::MeshRenderer>()) mesh->blendShapeWeight = atmValue;
    const int64_t collected = ts::saturatingTruncate<int64_t>(game().atmCollectedMoney);
    ts::TextLabel* label = scoreText.get();
    // Rewrites the text only when the whole amount changes: 12.3 growing to 12.9 truncates to 12
    // both times and is skipped. shownMoney_ starts at -1 so that a first total of 0 is still
    // written.
    if (label && (collected != shownMoney_ || label->text.empty())) {
        label->text = EX_GameManager::prettyCurrency(collected, "$");
        shownMoney_ = collected;
    }
}

void HitCheck::AtmAnim() {
    // The id is shared, so a new bulge first ends the one still running, on whichever ATM that is.
    // The weight then goes 0 to 100 and back, 0.2 s each way.
    ts::Tweens().complete(kAtmTweenId, false);
    ts::Ref<HitCheck> ref(this);
    auto get = [ref] { return ref ? ref->atmValue : 0.0f; };
    auto set = [ref](float v) {
        if (HitCheck* h = ref.get()) h->atmValue = v;
    };
    ts::TweenDef up = ts::TweenDef::value(get, set, 100.0f, kAtmGulp, ref);
    up.hasFrom = true;
    up.from = 0.0f;
    ts::Tweens().start(up).setId(kAtmTweenId).onComplete([get, set, ref] {
        ts::TweenDef down = ts::TweenDef::value(get, set, 0.0f, kAtmGulp, ref);
        down.hasFrom = true;
        down.from = 100.0f;
        ts::Tweens().start(down).setId(kAtmTweenId);
    });
}

// ---------------------------------------------------------------- as the money rules see it

BillKind HitCheck::kind() const { return goldCheck ? BillKind::Gold : gemCheck ? BillKind::Gem : BillKind::Cash; }

void HitCheck::setCarried(bool carried) { hit = carried; }

// Every bill makes the ATM bulge; only a glowing one also emits a sparkle particle, plus one from
// the sparks child if there is one.
void HitCheck::tookBill(bool glow) {
    AtmAnim();
    ts::ParticleSystem* sparkle = glow ? atmGlowParticle.get() : nullptr;
    if (!sparkle) return;
    sparkle->emit(1);
    if (auto* sparks = slotComponent<ts::ParticleSystem>(sparkle->transform(), ChildSlots::AtmSparks))
        sparks->emit(1);
}

void HitCheck::showTotal(float amount) {
    if (ts::TextLabel* label = scoreText.get())
        label->text = EX_GameManager::prettyCurrency(ts::saturatingTruncate<int64_t>(amount), "$");
}

// Makes this bill stand in for another: carried state, kind, main and enabled are copied, but not
// change, so a pop running on the old bill does not lock this one. An item that is not a HitCheck
// is ignored.
void HitCheck::takeOver(const MoneyItem& old) {
    const HitCheck* from = old.gameObject().getComponent<HitCheck>();
    if (!from) return;
    hit = from->hit;
    goldCheck = from->goldCheck;
    gemCheck = from->gemCheck;
    main = from->main;
    setEnabled(from->enabled());
    const std::pair<const ts::Ref<ts::GameObject>*, const ts::Ref<ts::GameObject>*> kinds[] = {
        {&cash, &from->cash}, {&gold, &from->gold}, {&gem, &from->gem}};
    // Shows the models the old bill was showing. One that the old bill lacks counts as hidden.
    for (const auto& [mine, theirs] : kinds)
        if (ts::GameObject* model = mine->get()) model->setActive(theirs->get() && theirs->get()->activeSelf());
}
