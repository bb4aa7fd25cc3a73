#include "screens/WelcomeBackPanel.h"

#include "platform/GameTime.h"
#include "platform/PreferenceStore.h"

void WelcomeBackPanel::Watch(FactoryManager& f) {
    factory_ = &f;
    builtAtStart_ = ts::Prefs().getInt("FactoryObjspawnerLevel", 0) > 0;
    ts::Ref<WelcomeBackPanel> self(this);
    f.offlineEarnings.set([self] {
        if (WelcomeBackPanel* panel = self.get()) panel->Offer();
    });
}

void WelcomeBackPanel::Offer() {
    FactoryManager* f = factory_.get();
    if (!f || !builtAtStart_) return;
    // Time away counted from a stamp older than this run of the game: the game was closed (or
    // the clock moved on) for part of it.
    const bool wasClosed =
        static_cast<double>(f->offlineTimeSpent.count()) > ts::Time().unscaledTime() + kClosedAtLeastSeconds;
    if (!wasClosed || !(f->atmMoney >= f->AtmMaxLimit() * kWorthwhileShare)) return;
    showAmount(*f);
    gameObject().setActive(true);
}

void WelcomeBackPanel::Collect() {
    if (FactoryManager* f = factory_.get()) f->CollectMoney();
    gameObject().setActive(false);
}

void WelcomeBackPanel::onUpdate() {
    FactoryManager* f = factory_.get();
    if (!f || f->atmMoney == 0.0f) {
        gameObject().setActive(false);  // collected at the factory's own button
        return;
    }
    // The line keeps filling an ATM that has room: the label follows, changing only with it.
    if (f->atmMoney != shownAmount_) showAmount(*f);
}

void WelcomeBackPanel::showAmount(FactoryManager& f) {
    shownAmount_ = f.atmMoney;
    if (ts::TextLabel* label = amountText.get()) label->text = f.GetAtmTextMoney();
    if (ts::GameObject* mark = fullMark.get()) mark->setActive(f.atmMoney >= f.AtmMaxLimit());
}
