#pragma once
// On every bill (loose or carried) and on every track ATM. A carried bill reports what it
// touches to the game manager and changes kind in gates (cash -> gold -> gem and back);
// an ATM shows the deposited total and bulges when a bill goes in.
#include <cstdint>
#include <string>

#include "core/MoneyItem.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/TextLabel.h"

class HitCheck final : public MoneyItem {
public:
    const ts::Prefab* moneyParticle = nullptr;
    const ts::Prefab* goldParticle = nullptr;
    const ts::Prefab* gemParticle = nullptr;
    bool atm = false;  // set as the object is built, never changed once it has started
    bool main = false;  // ignores ATMs, the conveyor, obstacles and gates
    ts::Ref<ts::GameObject> cash;
    ts::Ref<ts::GameObject> gold;
    ts::Ref<ts::GameObject> gem;
    bool change = false;  // a change of kind is animating: gates have no effect
    ts::Ref<ts::TextLabel> scoreText;
    bool hit = false;     // carried
    bool goldCheck = false;
    bool gemCheck = false;
    float atmValue = 0.0f;  // bulge blend-shape weight, 0..100
    ts::Ref<ts::ParticleSystem> atmGlowParticle;

    // Shared by the bulges of every ATM.
    static inline const std::string kAtmTweenId = "atm";

    void Change();
    void ChangeLower();
    void ChangeToGold();
    void ChangeToGem();
    void ChangeGoldToCash();
    void ChangeGemToGold();
    void ChangeToMoney();
    void AtmAnim();

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(ts::Collider& other) override;

    BillKind kind() const override;
    void setCarried(bool carried) override;
    void tookBill(bool glow) override;
    void showTotal(float amount) override;
    void takeOver(const MoneyItem& old) override;

private:
    void pop(ts::GameObject* model);
    void burst(const ts::Prefab* effect);
    void handOverAtConveyer();
    // What a carried bill does on touching each tag (the routes of onTriggerEnter).
    void takeLoose(ts::Collider& other);
    void payAtm(ts::Collider& other);
    void payFinishAtm(ts::Collider& other);
    void passGateUp(ts::Collider& other);
    void passGateDown(ts::Collider& other);
    void reachConveyer(ts::Collider& other);
    void hitObstacle(ts::Collider& other);

    int64_t shownMoney_ = -1;  // what scoreText shows, to skip unchanged frames
};
