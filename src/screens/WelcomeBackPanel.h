#pragma once
// The welcome-back panel of the factory: when an opening credits money earned while the game
// was closed and leaves the ATM full or at least a quarter full, a small panel shows what the
// ATM holds, with a COLLECT that is the factory's own. It shows at most once per such opening,
// hides once the ATM is emptied (by its COLLECT or the factory's), and goes with the factory
// view. Openings between runs also credit time (the run's), but that time was played, not
// spent away, so they show nothing.
#include "meta/FactoryManager.h"
#include "platform/Component.h"
#include "platform/ui/TextLabel.h"

class WelcomeBackPanel : public ts::Behaviour {
public:
    // A quarter of the capacity is worth a stop on the way to the next run.
    static constexpr float kWorthwhileShare = 0.25f;
    // Time away must reach back this far before the game started: "LastTime" is kept to the
    // second, so a stamp from the first moments of this run can look a little older.
    static constexpr double kClosedAtLeastSeconds = 5.0;

    ts::Ref<ts::TextLabel> amountText;  // what the ATM holds
    ts::Ref<ts::GameObject> fullMark;   // shown when the ATM is full

    // Listens to `f`'s openings. A scene that starts in the introduction builds the line: its
    // first opening may credit time away (a focus loss stamps "LastTime"), but a line built a
    // moment ago welcomes nobody back.
    void Watch(FactoryManager& f);
    // Called by the factory at the end of an opening whose time away added money.
    void Offer();
    // The panel's COLLECT: the factory's CollectMoney, then the panel goes.
    void Collect();

    void onUpdate() override;
    // Gone with the factory view (or the run's start): the next opening decides afresh.
    void onDisable() override { gameObject().setActive(false); }

private:
    ts::Ref<FactoryManager> factory_;
    bool builtAtStart_ = false;
    float shownAmount_ = -1.0f;
    void showAmount(FactoryManager& f);
};
