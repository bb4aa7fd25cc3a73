#include "core/EX_LevelManager.h"
#include "platform/GameTime.h"
#include "scenes/UiKit.h"
#include "scenes/UiParts.h"
#include "screens/EX_UIManager.h"
#include "services/DesignParams.h"

namespace {

using namespace ui;

// Opens the developer menu after the level label has been held down for a while, so a
// player's tap never reaches the switches that wipe the store.
class LongPressOpens : public ts::Behaviour {
public:
    ts::Ref<ts::Button> held;
    ts::Ref<ts::GameObject> menu;

    void onUpdate() override {
        const bool down = held && held->pressed;
        heldFor_ = down ? heldFor_ + ts::Time().unscaledDeltaTime() : 0.0f;
        if (heldFor_ >= kHoldSeconds && menu && !menu->activeSelf()) menu->setActive(true);
    }

private:
    static constexpr float kHoldSeconds = 1.5f;
    float heldFor_ = 0.0f;
};

// Steps through the switch's `variants` (0 to variants - 1), from the last one back to the
// first; a remote value that is none of them steps to 0. The value shown is the one the game plays.
void abSwitch(ts::StringArg op, int DPManager::*field, int variants, float y, ts::Transform* menu,
              void (EX_UIManager::*flip)(int)) {
    const int now = designInt(field);
    const int next = now >= 0 && now < variants - 1 ? now + 1 : 0;
    const std::string caption =
        std::string(designParam(field).prefKey) + ": " + std::to_string(now) + " \xE2\x86\x92 " + std::to_string(next);
    button(op, menu, at(kCenter, {0, y}, {820, 130}), color::orange, caption, 44,
           [flip, next] { (EX_UIManager::Instance()->*flip)(next); });
}

}  // namespace

void buildDeveloperMenu(GameUi& g) {
    ts::GameObject& menu = stretch("developerMenu", g.canvas, false);
    image(menu, color::shade);
    ts::Transform* m = &menu.transform();
    ts::GameObject& card = rect("card", m, at(kCenter, {0, 0}, {920, 1000}));
    image(card, color::panel, 44);
    text("title", m, at(kCenter, {0, 410}, {880, 90}), "DEVELOPER", 72, color::gold);
    button("PreviousLevelButtonForLevelDesign", m, at(kCenter, {-220, 250}, {380, 140}), color::blue, "< LEVEL", 56,
           [] { EX_UIManager::Instance()->PreviousLevelButtonForLevelDesign(); });
    button("NextLevelButtonForLevelDesign", m, at(kCenter, {220, 250}, {380, 140}), color::blue, "LEVEL >", 56,
           [] { EX_UIManager::Instance()->NextLevelButtonForLevelDesign(); });
    text("warning", m, at(kCenter, {0, 110}, {860, 70}), "A/B switches wipe all progress", 42, color::red);
    abSwitch("IncClickbaitAB", &DPManager::IncrementalRewardedAB, 3, -20, m, &EX_UIManager::IncClickbaitAB);
    abSwitch("FinishAnimAB", &DPManager::FinishAnimationAB, 2, -180, m, &EX_UIManager::FinishAnimAB);
    ts::Ref<ts::GameObject> self(&menu);
    button("CloseDeveloperMenu", m, at(kCenter, {0, -380}, {360, 130}), color::grey, "CLOSE", 56, [self] {
        if (self) self->setActive(false);
    });

    auto& opener = ts::GameObject::create("developerMenuOpener").addComponent<LongPressOpens>();
    opener.held = ts::Scenes().findByName("levelTxts0")->getComponent<ts::Button>();
    opener.menu = &menu;
}
