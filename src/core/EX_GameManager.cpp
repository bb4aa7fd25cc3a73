#include "core/EX_GameManager.h"

#include <algorithm>
#include <cmath>

#include "core/EX_LevelManager.h"
#include "core/EX_TimeManager.h"
#include "core/LevelReward.h"
#include "core/StageUIManager.h"
#include "platform/Collider.h"
#include "platform/NumberText.h"
#include "platform/render/ParticleSystem.h"
#include "platform/Rigidbody.h"
#include "platform/SaturatingTruncate.h"
#include "platform/render/Animator.h"
#include "meta/FactoryManager.h"
#include "screens/ShopManager.h"
#include "services/DesignParams.h"
#include "world/CameraFollow.h"
#include "world/DestroyGroundMoneys.h"
#include "world/HitCheck.h"
#include "world/PlayerRunnerController.h"

namespace {

constexpr float kSlot = 0.5f;             // spacing of the carried row along the parent's z
constexpr float kFollowBase = 0.3f;
constexpr float kFollowPerBill = 0.006f;
constexpr float kFollowMax = 0.6f;
constexpr int kMaxPileBills = 30;
constexpr float kPileStep = 0.3f;         // height of one pile bill
constexpr float kPileTop = 0.5f;
constexpr float kHeightSlack = 0.01f;    // far below the 0.1 between two possible heights

int shownLevel() { return EX_LevelManager::Instance()->currentLevelNumber + 1; }
float income() { return designFloat("IncomeValue", &DPManager::IncomeValue); }
ts::Haptics& haptics() { return ts::Engine::get().services().haptics; }

void setCollider(ts::GameObject& go, bool on) {
    if (auto* c = go.getComponent<ts::Collider>()) c->setEnabled(on);
}

ts::Transform* mainCamera() {
    ts::GameObject* cam = ts::Scenes().findWithTag("MainCamera");
    return cam ? &cam->transform() : nullptr;
}

// The pile size: the hand score up to 755, then a few fixed sizes for large amounts.
int pileSize(int h) {
    static const struct { int from, size; } kSteps[] = {
        {1000001, 832}, {250001, 818}, {100001, 804}, {50001, 790}, {25001, 776}, {5001, 762}};
    for (const auto& s : kSteps)
        if (h >= s.from) return s.size;
    return std::min(h, 755);
}

void setFirstChildText(ts::GameObject* holder, float amount) {
    if (!holder || holder->transform().childCount() == 0) return;
    if (auto* label = holder->transform().child(0).gameObject().getComponent<ts::TextLabel>())
        label->text = EX_GameManager::prettyCurrency(ts::saturatingTruncate<int64_t>(amount), "$");
}

}  // namespace

// ---------------------------------------------------------------- scene start and first tap

void EX_GameManager::onStart() {
    GameManager::onStart();

    const int L = shownLevel();
    const int intro = designInt("Factory_Intro_Level", &DPManager::Factory_Intro_Level);
    if (intro == L) FactoryManager::Instance()->OpenFactory(true);
    if (designInt("FactoryButtonAB", &DPManager::FactoryButtonAB) != 0) {
        if (intro < L)
            if (auto* button = factory_Button.get()) button->setActive(true);
    } else if (intro < L) {
        FactoryManager::Instance()->OpenFactory(false);
    }

    SetHaptics(designInt("HapticsActive", &DPManager::HapticsActive) == 1);

    if (auto* place = ts::Scenes().findWithTag("PlayerFinishPlace")) playerFinishPlace = &place->transform();
    if (auto* marker = ts::Scenes().findWithTag("HighScore")) highScoreObject = &marker->transform();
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
    ts::Engine::get().services().analytics.levelStarted(L);
    CameraFollow* rig = CameraFollow::Rig();
    if (rig) rig->follow = true;
    const bool glide = designInt("FactoryButtonAB", &DPManager::FactoryButtonAB) == 0 &&
                       L >= designInt("Factory_Intro_Level", &DPManager::Factory_Intro_Level);
    if (rig) {
        if (glide)
            rig->PlayCam();
        else
            rig->PlayCamInstant();
    }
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
            ShopManager::Instance()->ESON();
        }
    }

    SetBalance();

    const int64_t shown = ts::saturatingTruncate<int64_t>(handScore);
    if (auto* label = handscoreText.get(); label && shown != shownHandScore_) {
        label->text = prettyCurrency(shown, "$");
        shownHandScore_ = shown;
    }

    followDelay = kFollowBase + kFollowPerBill * static_cast<float>(moneys.size());
    if (state != STATE::Play) return;
    followDelay = std::clamp(followDelay, kFollowBase, kFollowMax);

    const ts::PointerInput& input = ts::Engine::get().input();
    if (input.pressedThisFrame()) haptics().pulse(ts::HapticKind::Light);
    if (input.releasedThisFrame()) haptics().pulse(ts::HapticKind::Selection);
}

void EX_GameManager::onAfterFrame() {
#ifndef NDEBUG
    CheckHandScore();
#endif
}

void EX_GameManager::SetBalance() {
    const float t = std::clamp(followDelay, 0.0f, 1.0f);
    auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    ts::GameObject* base = cashBase.get();
    const glm::vec3 basePos = base ? base->transform().position() : glm::vec3(0.0f);

    ts::Transform* previous = nullptr;
    for (const auto& ref : moneys) {
        ts::GameObject* bill = ref.get();
        if (!bill) continue;
        ts::Transform& tr = bill->transform();
        if (!previous) {
            glm::vec3 p = tr.position();
            p.x = lerp(p.x, basePos.x);
            tr.setPosition(p);
        } else {
            glm::vec3 p = tr.localPosition();
            p.x = lerp(p.x, previous->localPosition().x);
            tr.setLocalPosition(p);
        }
        previous = &tr;
    }

    if (ts::GameObject* parent = cashParent.get()) {
        ts::Transform& tr = parent->transform();
        tr.setPosition({tr.position().x, basePos.y, basePos.z});
    }
}

// ---------------------------------------------------------------- the carried row

float EX_GameManager::KindFactor(const HitCheck* kind) {
    return !kind ? 1.0f : kind->goldCheck ? 2.0f : kind->gemCheck ? 4.0f : 1.0f;
}

float EX_GameManager::IncomePerBill() { return income(); }

float EX_GameManager::BillValue(const ts::GameObject& bill) {
    return KindFactor(bill.getComponent<HitCheck>()) * income();
}

void EX_GameManager::TakeCash(ts::GameObject& other) {
    if (conveyer) return;
    ProcessHandScore(true, other);
    if (auto* kind = other.getComponent<HitCheck>()) kind->hit = true;

    const float n = static_cast<float>(moneys.size());
    ts::GameObject* base = cashBase.get();
    ts::GameObject* parent = cashParent.get();
    other.transform().setParent(parent ? &parent->transform() : nullptr, true);
    other.transform().setLocalPosition({base ? base->transform().position().x : 0.0f, 0.0f, kSlot * (n + 1.0f)});
    if (auto* c = other.getComponent<ts::Collider>()) c->isTrigger = true;
    moneys.push_back(&other);
    SnakeEffect();
    moments.Picked(other, BillValue(other));
}

void EX_GameManager::SnakeEffect() {
    delay = 0.0f;
    for (auto it = moneys.rbegin(); it != moneys.rend(); ++it) {
        ts::GameObject* bill = it->get();
        delay += 0.02f;
        if (!bill) continue;
        ts::Transform& tr = bill->transform();
        ts::TweenDef grow = ts::TweenDef::scale(tr, glm::vec3(1.5f), 0.06f);
        grow.delay = delay;
        ts::Ref<ts::Transform> ref(&tr);
        ts::Tweens().start(grow).onComplete([ref] {
            if (ts::Transform* t = ref.get()) {
                ts::TweenDef back = ts::TweenDef::scale(*t, glm::vec3(1.0f), 0.06f);
                back.ease = ts::Ease::InQuart;
                ts::Tweens().start(back);
            }
        });
    }
}

void EX_GameManager::ProcessHandScore(bool sum, ts::GameObject& cash) {
    const float v = BillValue(cash);
    handScore += sum ? v : -v;
}

void EX_GameManager::ProcessHandScore(bool sum, ts::GameObject& cash, bool change) {
    if (!change) {
        ProcessHandScore(sum, cash);
        return;
    }
    // A gate step: the difference between the new kind and the one below it.
    const HitCheck* kind = cash.getComponent<HitCheck>();
    const float factor = !kind ? 0.0f : kind->goldCheck ? 1.0f : kind->gemCheck ? 2.0f : 0.0f;
    const float v = factor * income();
    handScore += sum ? v : -v;
}

void EX_GameManager::ProcessHandScore(int equal) { handScore = static_cast<float>(equal); }

void EX_GameManager::CashCollision(ts::GameObject& cash, ts::GameObject& target, bool obs) {
    const auto it = std::find(moneys.begin(), moneys.end(), &cash);
    if (it == moneys.end()) return;
    if (it + 1 != moneys.end()) {
        Slice(static_cast<int>(it - moneys.begin()), target.transform().position());
        return;
    }

    ts::Transform& tr = cash.transform();
    const float value = BillValue(cash);
    if (obs) {
        ts::Tweens().start(ts::TweenDef::move(tr, target.transform().position(), 0.5f));
    } else {
        HitCheck* atm = target.getComponent<HitCheck>();
        if (atm) atm->AtmAnim();
        const ts::Transform& drop = target.transform().childCount() ? target.transform().child(0) : target.transform();
        ts::Tweens().start(ts::TweenDef::move(tr, drop.position(), 0.5f));
        atmCollectedMoney += value;
        ts::Sound().play(ts::SoundId::AtmDeposit);
        if (ts::ParticleSystem* glow = atm ? atm->atmGlowParticle.get() : nullptr) {
            glow->emit(1);
            if (glow->transform().childCount())
                if (auto* inner = glow->transform().child(0).gameObject().getComponent<ts::ParticleSystem>())
                    inner->emit(1);
        }
        atmCollectedObjCount += 1.0f;
        moments.Deposited(target, value);
    }
    setCollider(cash, false);
    followDelay -= kFollowPerBill;
    ts::Tweens().start(ts::TweenDef::scale(tr, glm::vec3(0.0f), 0.5f));
    ts::Scenes().destroy(cash, 0.55f);
    moneys.pop_back();
    if (obs) {
        handScore -= value;
        lostFromRow(value);
    }
}

void EX_GameManager::lostFromRow(float value) {
    if (value <= 0.0f) return;
    ts::GameObject* end = moneys.empty() ? cashBase.get() : moneys.back().get();
    if (end) moments.Lost(*end, value);
}

void EX_GameManager::Slice(int index, glm::vec3 pos) {
    ts::Sound().play(ts::SoundId::Hit);
    // Position i counts from 1, so the bill before the hit one goes too.
    const std::vector<ts::Ref<ts::GameObject>> carried = moneys;
    int i = 1;
    float lost = 0.0f;
    for (const auto& ref : carried) {
        const bool leaves = i++ >= index;
        ts::GameObject* bill = ref.get();
        if (!leaves || !bill) continue;
        followDelay -= kFollowPerBill;
        setCollider(*bill, false);
        lost += BillValue(*bill);
        handScore -= BillValue(*bill);
        bill->transform().setParent(nullptr, true);
        if (auto* kind = bill->getComponent<HitCheck>()) kind->hit = false;
        moneys.erase(std::find(moneys.begin(), moneys.end(), ref));
        moneysGround.push_back(ref);
    }
    lostFromRow(lost);

    ts::Random& random = ts::Engine::get().random();
    for (const auto& ref : moneysGround) {
        ts::GameObject* bill = ref.get();
        if (!bill) continue;
        bill->transform().setLocalScale(glm::vec3(1.0f));
        const float x = random.range(-2.0f, 2.0f);
        const float z = random.range(pos.z + 6.0f, pos.z + 12.0f);
        ts::TweenDef jump = ts::TweenDef::jump(bill->transform(), {x, 1.0f, z}, 2.0f, 1, 1.0f);
        jump.ease = ts::Ease::OutBounce;
        ts::Tweens().start(jump).onComplete([ref] {
            if (ts::GameObject* b = ref.get()) setCollider(*b, true);
        });
    }
    moneysGround.clear();
}

void EX_GameManager::DestroyMoneys() {
    for (const auto& ref : moneys)
        if (ts::GameObject* bill = ref.get()) ts::Scenes().destroy(*bill);
    handScore = 0.0f;
    moneys.clear();
}

void EX_GameManager::DestroyGroundMoney() {
    // The search finds only sweepers on active objects that stay: the kept one must still be one.
    DestroyGroundMoneys* sweeper = groundSweeper_.get();
    if (!sweeper || !sweeper->gameObject().activeInHierarchy() || sweeper->gameObject().pendingDestroy()) {
        sweeper = ts::Scenes().findObjectOfType<DestroyGroundMoneys>();
        groundSweeper_ = sweeper;
    }
    if (sweeper) setCollider(sweeper->gameObject(), true);
}

// ---------------------------------------------------------------- skins and utilities

void EX_GameManager::InitCharacter(const ts::Prefab* _characterPrefab) {
    ShopManager::Instance()->ESOFF();
    esoffCounter = 0.0f;
    esoffCounterStop = false;
    PlayerRunnerController* player = playerRunnerController.get();
    if (!player || !_characterPrefab) return;
    ts::Transform* spawn = player->characterSkinSpawnPos.get();
    _characterPrefab->instantiate(spawn ? spawn->position() : glm::vec3(0.0f),
                                  spawn ? spawn->rotation() : glm::quat(1, 0, 0, 0), player->characterSkinParent.get());
    player->ChangeSkin();
}

namespace {

// The copy of a bill in another look takes over everything that makes it that bill: kind,
// carried or loose, its collider and body as they stand. It starts at rest: a pulse or a
// pop under way dies with the old bill. False when the copy is no bill.
bool takeOverBill(ts::GameObject& bill, const ts::GameObject& old) {
    HitCheck* to = bill.getComponent<HitCheck>();
    ts::Collider* box = bill.getComponent<ts::Collider>();
    if (!to || !box) return false;
    bill.setName(old.name());
    bill.setTag(old.tag());
    if (const HitCheck* from = old.getComponent<HitCheck>()) {
        to->hit = from->hit;
        to->goldCheck = from->goldCheck;
        to->gemCheck = from->gemCheck;
        to->main = from->main;
        to->setEnabled(from->enabled());
        const std::pair<const ts::Ref<ts::GameObject>*, const ts::Ref<ts::GameObject>*> kinds[] = {
            {&to->cash, &from->cash}, {&to->gold, &from->gold}, {&to->gem, &from->gem}};
        for (const auto& [mine, theirs] : kinds)
            if (ts::GameObject* model = mine->get()) model->setActive(theirs->get() && theirs->get()->activeSelf());
    }
    if (const auto* from = old.getComponent<ts::Collider>()) {
        box->center = from->center;
        box->size = from->size;
        box->isTrigger = from->isTrigger;
        box->setEnabled(from->enabled());
    }
    auto* body = bill.getComponent<ts::Rigidbody>();
    const auto* was = old.getComponent<ts::Rigidbody>();
    if (body && was) {
        body->isKinematic = was->isKinematic;
        body->velocity = was->velocity;
    }
    return true;
}

}  // namespace

void EX_GameManager::InitCurrency(const ts::Prefab* _currencyprefab) {
    if (!_currencyprefab) return;
    for (ts::GameObject* old : ts::Scenes().findGameObjectsWithTag("Cash")) {
        const ts::Transform& from = old->transform();
        // Under the same parent: a carried bill stays in the row, a loose one on its level.
        ts::GameObject& bill = _currencyprefab->instantiate(from.position(), from.rotation(), from.parent());
        if (!takeOverBill(bill, *old)) {
            ts::Scenes().destroyImmediate(bill);
            ts::Log().error("InitCurrency: " + _currencyprefab->name() + " is no bill; the bills keep their look");
            return;
        }
        const ts::Ref<ts::GameObject> was(old), now(&bill);
        for (auto* list : {&moneys, &moneysGround, &moneyAtm}) std::replace(list->begin(), list->end(), was, now);
        ts::Scenes().destroy(*old);
    }
    cashHolderPrefab = _currencyprefab;  // the starting stack is built of the look too
}

void EX_GameManager::CharacterRagdoll(ts::Transform& characterParent) {
    std::vector<ts::Rigidbody*> bodies;
    characterParent.gameObject().getComponentsInChildren(bodies);
    for (ts::Rigidbody* b : bodies) b->isKinematic = false;
    if (auto* anim = characterParent.gameObject().getComponent<ts::Animator>()) anim->setEnabled(false);
    if (auto* own = characterParent.gameObject().getComponent<ts::Rigidbody>()) own->isKinematic = true;
}

void EX_GameManager::CharacterUnRagdoll(ts::Transform& characterParent) {
    std::vector<ts::Rigidbody*> bodies;
    characterParent.gameObject().getComponentsInChildren(bodies);
    for (ts::Rigidbody* b : bodies) b->isKinematic = true;
    if (auto* anim = characterParent.gameObject().getComponent<ts::Animator>()) anim->setEnabled(true);
    if (auto* own = characterParent.gameObject().getComponent<ts::Rigidbody>()) own->isKinematic = false;
}

void EX_GameManager::Perfect() { GameManager::Perfect(); }

// ---------------------------------------------------------------- the finish

void EX_GameManager::FinishAtm(ts::GameObject& cash, ts::GameObject& target) {
    ts::Sound().play(ts::SoundId::AtmDeposit);
    if (HitCheck* atm = target.getComponent<HitCheck>()) {
        atm->AtmAnim();
        if (ts::TextLabel* label = atm->scoreText.get())
            label->text = prettyCurrency(ts::saturatingTruncate<int64_t>(atmCollectedMoney), "$");
    }
    ts::Transform& tr = cash.transform();
    const ts::Transform& drop = target.transform().childCount() ? target.transform().child(0) : target.transform();
    ts::Tweens().start(ts::TweenDef::move(tr, drop.position(), 0.5f));
    followDelay -= kFollowPerBill;
    ts::Ref<ts::GameObject> ref(&cash);
    ts::Tweens().start(ts::TweenDef::scale(tr, glm::vec3(0.0f), 0.5f)).onComplete([ref] {
        if (ts::GameObject* bill = ref.get()) {
            bill->setActive(false);
            ts::Tweens().start(ts::TweenDef::scale(bill->transform(), glm::vec3(1.0f), 0.1f));
        }
    });
    const auto it = std::find(moneys.begin(), moneys.end(), ref);
    if (it != moneys.end()) {
        finishAtmMoney_ += BillValue(cash);
        moneys.erase(it);
        moments.Deposited(target, BillValue(cash));
    }
}

void EX_GameManager::UpdateMoneyAtm() {
    moneyHs = pileSize(ts::saturatingTruncate<int32_t>(handScore));
    ts::Log().info("MONEY HS = " + std::to_string(moneyHs));
    if (!cashGO) return;
    const int bills = std::min(moneyHs, kMaxPileBills);
    for (int i = 0; i < bills; ++i) moneyAtm.push_back(&cashGO->instantiate());
}

void EX_GameManager::FinishAtmAnimStart() {
    if (startFinishAnimDoOnce) return;
    startFinishAnimDoOnce = true;
    UpdateMoneyAtm();
    if (atmCollectedMoney >= 15.0f) {
        finishAtmAnimLimit = 15;
    } else {
        finishAtmAnimLimit = ts::saturatingTruncate<int32_t>(atmCollectedMoney);
        ts::Log().info("girdi");
    }
    FinishAtmAnim();
}

void EX_GameManager::FinishAtmAnim() {
    // Ends after the last pile bill when the ATM holds more than the pile has bills.
    if (finishAtmAnimCounter >= finishAtmAnimLimit || finishAtmAnimCounter >= static_cast<int>(moneyAtm.size()))
        return;
    ts::GameObject* bill = moneyAtm[static_cast<size_t>(finishAtmAnimCounter)].get();
    ts::Transform* atm = finishAtm.get();
    ts::Transform* place = playerFinishPlace.get();
    if (bill && place) {
        ts::Transform& tr = bill->transform();
        if (atm) tr.setPosition(atm->childCount() ? atm->child(0).position() : atm->position());
        ts::Tweens().start(ts::TweenDef::move(tr, place->position(), 0.5f));
        tr.setEulerAngles(place->eulerAngles());
    }
    ts::Ref<EX_GameManager> self(this);
    EX_TimeManager::Delay(0.95f / static_cast<float>(finishAtmAnimLimit)).onComplete([self] {
        if (EX_GameManager* gm = self.get()) {
            ++gm->finishAtmAnimCounter;
            gm->FinishAtmAnim();
        }
    });
}

void EX_GameManager::PileMoneys(ts::Transform& finish, ts::Transform& player) {
    for (const auto& ref : moneys)
        if (ts::GameObject* bill = ref.get()) bill->transform().setPosition(glm::vec3(0.0f));

    if (moneyAtm.empty()) {
        winWithoutPile();
        return;
    }
    if (counter == static_cast<int>(moneyAtm.size())) {
        if (ts::Transform* cam = mainCamera())
            ts::Tweens().start(ts::TweenDef::moveLocalAxis(*cam, 2, -9.0f, 1.0f));
        ts::Ref<EX_GameManager> self(this);
        EX_TimeManager::Delay(0.55f).onComplete([self] {
            if (EX_GameManager* gm = self.get()) gm->rise();
        });
        return;
    }

    finishLine = true;
    const size_t index = static_cast<size_t>(counter);
    ts::GameObject* b = moneyAtm[index].get();
    if (!b) return;
    const int n = index + 1 == moneyAtm.size() ? moneyHs : counter;
    const float placeZ = playerFinishPlace ? playerFinishPlace->position().z : 0.0f;
    b->transform().setPosition({0.0f, kPileTop - kPileStep * static_cast<float>(n), placeZ});

    if (counter > 0) {
        if (ts::GameObject* above = moneyAtm[index - 1].get()) above->transform().setParent(&b->transform(), true);
        ++counter;
        PileMoneys(finish, player);
        if (ts::TextLabel* label = moneyText.get()) label->text = std::to_string(counter);
        return;
    }

    // The top bill carries the character.
    if (player.childCount() > 2) player.child(2).gameObject().setActive(false);
    ts::Tweens().start(ts::TweenDef::move(player, b->transform().position() + glm::vec3(0.0f, 0.5f, -0.6f), 0.5f));
    ts::Tweens().start(ts::TweenDef::rotate(player, {0.0f, 180.0f, 0.0f}, 0.5f));
    if (PlayerRunnerController* runner = playerRunnerController.get())
        if (ts::Animator* anim = runner->anim.get()) anim->setTrigger("sit");
    player.setParent(&b->transform(), true);
    ++counter;
    PileMoneys(finish, player);
    if (CameraFollow* rig = CameraFollow::Rig()) rig->target = &b->transform();
    if (ts::TextLabel* label = moneyText.get()) label->text = std::to_string(counter);
}

void EX_GameManager::rise() {
    if (auto* indicator = ingamemonetindicator.get()) indicator->setActive(false);
    if (auto* indicator = finishMultiplyMoneyIndicator.get()) indicator->setActive(true);
    if (auto* trigger = playerMultiplierTrigger.get()) trigger->setActive(true);

    ts::Ref<EX_GameManager> self(this);
    currentMoney_ = 0.0f;
    ts::TweenDef count = ts::TweenDef::value(
        [self] { return self ? self->currentMoney_ : 0.0f; },
        [self](float v) {
            if (EX_GameManager* gm = self.get()) {
                gm->currentMoney_ = v;
                setFirstChildText(gm->finishMultiplyMoneyIndicator.get(), v);
            }
        },
        handScore, 2.95f, self);
    count.ease = ts::Ease::OutQuad;
    ts::Tweens().start(count);

    PlayerRunnerController* runner = playerRunnerController.get();
    ts::Ref<ts::Transform> playerTr = runner ? &runner->transform() : nullptr;
    playerLastY_ = runner ? runner->transform().position().y : 0.0f;
    EX_TimeManager::Delay(2.95f, ts::Ease::OutQuad).onUpdate([self, playerTr] {
        EX_GameManager* gm = self.get();
        ts::Transform* p = playerTr.get();
        if (!gm || !p) return;
        if (p->position().y - gm->playerLastY_ >= kPileStep) {
            gm->playerLastY_ = p->position().y;
            haptics().pulse(ts::HapticKind::Light);
            ts::Sound().play(ts::SoundId::RiseTick);
        }
    });

    ts::GameObject* root = moneyAtm.back().get();
    if (!root) return;
    ts::TweenDef lift = ts::TweenDef::moveAxis(root->transform(), 1, kPileTop, 3.0f);
    lift.ease = ts::Ease::OutQuad;
    ts::Tweens()
        .start(lift)
        .onUpdate([self, playerTr] {
            // The best-pile marker is pushed up under the character and never moves down.
            EX_GameManager* gm = self.get();
            ts::Transform* p = playerTr.get();
            ts::Transform* marker = gm ? gm->highScoreObject.get() : nullptr;
            if (!p || !marker) return;
            const glm::vec3 m = marker->position();
            if (m.y < p->position().y) marker->setPosition({m.x, p->position().y - 0.27f, m.z});
        })
        .onComplete([self] {
            EX_GameManager* gm = self.get();
            if (!gm) return;
            if (ts::Transform* marker = gm->highScoreObject.get())
                ts::Prefs().setFloat("HighScorePos", marker->position().y);
            if (ts::GameObject* indicator = gm->finishMultiplyMoneyIndicator.get()) {
                ts::TweenDef grow = ts::TweenDef::scale(indicator->transform(), glm::vec3(1.5f), 0.5f);
                grow.relative = true;
                grow.ease = ts::Ease::OutSine;
                ts::Ref<ts::Transform> tr(&indicator->transform());
                ts::Tweens().start(grow).onComplete([tr] {
                    if (ts::Transform* t = tr.get()) {
                        ts::TweenDef shrink = ts::TweenDef::scale(*t, glm::vec3(-1.5f), 0.5f);
                        shrink.relative = true;
                        shrink.ease = ts::Ease::OutSine;
                        ts::Tweens().start(shrink);
                    }
                });
            }
            EX_TimeManager::Delay(0.5f).onComplete([self] {
                if (EX_GameManager* g = self.get()) g->multiplierStep();
            });
            EX_TimeManager::Delay(1.2f).onComplete([self] {
                if (EX_GameManager* g = self.get()) g->winStep();
            });
        });
}

void EX_GameManager::multiplierStep() {
    PlayerRunnerController* runner = playerRunnerController.get();
    const float y = runner ? runner->transform().position().y : 0.0f;
    // A tenth per 2.5 units of height. Counted in whole tenths so that the reward is the
    // amount a player works out (6000 x 10.1 pays 60600, not 60599.99).
    // The column's transforms leave the height a hair off its nominal 1.0 + 0.3 x size, so
    // a column that ends exactly on a step boundary (2.5, 17.5, ...) still counts that step.
    const long tenths = std::lround(multiply * 10.0f) + static_cast<int>((y + kHeightSlack) / 2.5f) + 1;
    const double exact = static_cast<double>(tenths) / 10.0;
    multiply = static_cast<float>(exact);
    handScore = static_cast<float>(static_cast<double>(handScore) * exact);
    multiplied_ = true;
    setFirstChildText(finishMultiplyMoneyIndicator.get(), handScore);
}

void EX_GameManager::winStep() {
    Win();
    if (ts::GameObject* score = Score.get()) score->setActive(false);
}

void EX_GameManager::winWithoutPile() {
    ts::Log().info("No pile bill: the level is won with the hand score as it is");
    winStep();
}

void EX_GameManager::Multiplier(ts::GameObject& multiplier) {
    ts::Transform* parent = multiplier.transform().parent();
    if (!parent) return;
    ts::TweenDef back = ts::TweenDef::moveAxis(*parent, 2, -5.0f, 0.2f);
    back.relative = true;
    ts::Tweens().start(back);
}

void EX_GameManager::Win() {
    if (state == STATE::Lose || state == STATE::Win) return;
    auto& analytics = ts::Engine::get().services().analytics;
    analytics.customEvent("atm_collected", shownLevel(), ts::formatNumber(atmCollectedObjCount));
    analytics.levelCompleted(shownLevel());
    // Kept with the next level (the base stores it, this frame): a game closed on the
    // level-complete panel is paid at its next start.
    LevelReward::SetPending(LevelReward::Of(handScore, 1));
    GameManager::Win();
}

void EX_GameManager::Lose() {
    if (state == STATE::Lose || state == STATE::Win) return;
    ts::Engine::get().services().analytics.levelFailed(shownLevel());
    GameManager::Lose();
}

// ---------------------------------------------------------------- stages

void EX_GameManager::NextStage() {
    if (currentStageIndex + 1 < stageCount) {
        ++currentStageIndex;
        StageUIManager::Instance()->NextStage();
    } else {
        StageUIManager::Instance()->Finish();
        Win();
    }
}

// ---------------------------------------------------------------- the money balance

bool EX_GameManager::CheckHandScore() const {
    // From the multiplier on, the hand score is the reward, not the money in play.
    if (multiplied_ || state == STATE::Win || state == STATE::Lose) return true;
    float carried = 0.0f;
    for (const auto& ref : moneys)
        if (const ts::GameObject* bill = ref.get()) carried += BillValue(*bill);
    const float expected = carried + atmCollectedMoney + finishAtmMoney_ + handOverKept_;
    const float tolerance = 1e-3f * std::max(1.0f, std::fabs(expected));
    if (std::fabs(expected - handScore) <= tolerance) return true;
    ts::Log().error("Hand score out of balance at frame " + std::to_string(ts::Time().frameCount()) +
                    ": expected " + ts::formatNumber(expected) + ", actual " + ts::formatNumber(handScore));
    return false;
}

void EX_GameManager::keepOnHandOver(ts::GameObject& bill, float valueBefore) {
    if (std::find(moneys.begin(), moneys.end(), &bill) != moneys.end())
        handOverKept_ += valueBefore - BillValue(bill);
}
