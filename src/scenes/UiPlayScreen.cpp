#include "core/CurrencyManager.h"
#include "core/EX_GameManager.h"
#include "meta/FactoryManager.h"
#include "meta/IncrementalManager.h"
#include "platform/render/Animator.h"
#include "scenes/UiKit.h"
#include "scenes/UiParts.h"
#include "screens/EX_UIManager.h"
#include "screens/ShopManager.h"
#include "screens/SoundToggle.h"
#include "screens/UiGiveWay.h"
#include "screens/UiMotion.h"
#include "screens/UiOnTop.h"
#include "world/Hand.h"
#include "world/PlayerRunnerController.h"

namespace {

using namespace ui;

// What upgradeButton hands back so that upgradePanel can copy it into the stack or the income
// fields of the manager.
struct UpgradeViews {
    ts::Ref<ts::Button> button;
    ts::Ref<ts::TextLabel> price, level;
    ts::Ref<ts::GameObject> video, buy, max;
};

// One upgrade button: title, level, and its three looks (coin price, video, maximum).
UpgradeViews upgradeButton(ts::StringArg op, const std::string& prefix, ts::StringArg title, float x,
                           ts::Transform* parent, std::function<void()> onClick) {
    // The caption is left empty because title, level and price are separate texts with their own
    // places on the button.
    ts::Button& b = button(op, parent, at(kBottom, {x, kBannerSpace}, {430.0f, 230.0f}), color::blue, "", 0, std::move(onClick));
    UpgradeViews v;
    v.button = &b;
    ts::Transform* t = &b.transform();
    text("title", t, at(kTop, {0, -18.0f}, {400, 70}), title, 54);
    // The prefix gives names such as stackLevelText, the same as the manager field the label ends
    // up in.
    v.level = &text(prefix + "LevelText", t, at(kTop, {0, -86.0f}, {400, 56}), "LEVEL 1", 42, color::gold);
    // The buy, video and max strips share one place and size, so one has to be shown at a time.
    // The coin price is the look the button starts with.
    ts::GameObject& buy = rect(prefix + "BuyObj", t, at(kBottom, {0, 16.0f}, {380, 84}));
    image(buy, color::green, 30);
    v.buy = &buy;
    image(rect("coin", &buy.transform(), at(kLeft, {22, 0}, {60, 60})), color::white, 0, "coin");
    v.price = &text(prefix + "PriceText", &buy.transform(), at(kRight, {-24, 0}, {280, 70}), "200", 54, color::white,
         ts::TextAlign::Right);
    ts::GameObject& video = rect(prefix + "RwObj", t, at(kBottom, {0, 16.0f}, {380, 84}), false);
    image(video, color::orange, 30);
    v.video = &video;
    text("caption", &video.transform(), at(kCenter, {0, 0}, {360, 70}), "FREE  \xE2\x96\xB6", 50);
    ts::GameObject& max = rect(prefix + "MaxLevelObj", t, at(kBottom, {0, 16.0f}, {380, 84}), false);
    image(max, color::grey, 30);
    v.max = &max;
    text("caption", &max.transform(), at(kCenter, {0, 0}, {360, 70}), "MAX", 54);
    return v;
}

// The upgrade panel's manager lives with its two buttons.
void upgradePanel(ts::Transform* parent) {
    // Created without a parent, so hiding the start group does not switch the manager off together
    // with its buttons.
    auto& upgrades = ts::GameObject::create("IncrementalManager").addComponent<IncrementalManager>();
    upgrades.incomeMaxLevel = 15;  // one level per entry of the default price list
    // The two buttons stand 500 apart and are 430 wide, which leaves a gap of 70 between them.
    const UpgradeViews stack = upgradeButton("StackButton", "stack", "START CASH", -250.0f, parent, [] {
        // The manager is looked up at the moment of the tap, and a tap does nothing when there is
        // none.
        if (IncrementalManager* m = IncrementalManager::Instance.get()) m->StackButton();
    });
    const UpgradeViews income = upgradeButton("IncomeButton", "income", "INCOME", 250.0f, parent, [] {
        if (IncrementalManager* m = IncrementalManager::Instance.get()) m->IncomeButton();
    });
    // The manager tells the two upgrades apart by field alone. Crossing a stack view with an
    // income field would show one upgrade's price or level on the other's button.
    upgrades.stackButton = stack.button;
    upgrades.stackPriceText = stack.price;
    upgrades.stackLevelText = stack.level;
    upgrades.stackRwObj = stack.video;
    upgrades.stackBuyObj = stack.buy;
    upgrades.stackMaxLevelObj = stack.max;
    upgrades.incomeButton = income.button;
    upgrades.incomePriceText = income.price;
    upgrades.incomeLevelText = income.level;
    upgrades.incomeRwObj = income.video;
    upgrades.incomeBuyObj = income.buy;
    upgrades.incomeMaxLevelObj = income.max;
}

// The fingertip is a child of the ring, so moving the one object that carries Hand slides both
// together.
void dragHint(ts::Transform* parent) {
    ts::GameObject& hand = rect("dragHand", parent, at(kCenter, {-80.0f, 0.0f}, {170, 170}));
    image(hand, {1, 1, 1, 0.55f}, 0, "ring");
    image(rect("fingertip", &hand.transform(), at(kCenter, {0, 0}, {80, 80})), color::white, 0, "circle");
    hand.addComponent<UiMotion>();
    hand.addComponent<ts::Animator>();
    auto& slide = hand.addComponent<Hand>();
    slide.duration = 1.0f;
    slide.range = 160.0f;
}

// A phone with its vibration marks, the face of the haptics toggle.
ts::GameObject& vibrationFace(ts::StringArg name, ts::Transform* parent, glm::vec4 tint, ts::StringArg state) {
    // Built hidden, because the ON and OFF faces fill the same button and would otherwise show
    // through each other.
    ts::GameObject& face = stretch(name, parent, false);
    ts::Transform* f = &face.transform();
    image(rect("phone", f, at(kCenter, {0, 18}, {44, 70})), tint, 10);
    // The phone reaches 22 to either side and each bar starts at 34 (38 less half its width of 8),
    // so a gap of 12 keeps them apart.
    for (float x : {-38.0f, 38.0f}) image(rect("buzz", f, at(kCenter, {x, 18}, {8, 38})), tint, 4);
    label(rect("state", f, at(kBottom, {0, 6}, {130, 44})), state, 36);
    return face;
}

// A speaker with its sound waves, the face of the sound toggle.
ts::GameObject& speakerFace(ts::StringArg name, ts::Transform* parent, glm::vec4 tint, ts::StringArg state) {
    ts::GameObject& face = stretch(name, parent, false);
    ts::Transform* f = &face.transform();
    // The box spans -37 to -15 and the cone -17 to 1; the overlap of 2 joins them into one
    // speaker.
    image(rect("box", f, at(kCenter, {-26, 18}, {22, 30})), tint, 4);
    image(rect("cone", f, at(kCenter, {-8, 18}, {18, 58})), tint, 6);
    image(rect("wave", f, at(kCenter, {14, 18}, {8, 28})), tint, 4);
    image(rect("wave", f, at(kCenter, {30, 18}, {8, 50})), tint, 4);
    label(rect("state", f, at(kBottom, {0, 6}, {130, 44})), state, 36);
    return face;
}

// Beside the haptics toggle, in its look; the toggle's own object applies the stored choice.
void soundToggle(ts::Transform* parent) {
    // Like the upgrade manager, it has no parent, so it does not go away with the start group.
    auto& toggle = ts::GameObject::create("SoundToggle").addComponent<SoundToggle>();
    // The click handler keeps this Ref rather than the local reference and tests it on each tap.
    ts::Ref<SoundToggle> ref(&toggle);
    // The haptics button starts at 40 and is 140 wide, so 200 leaves a gap of 20 beside it.
    ts::Button& b = button("SoundButton", parent, at(kTopLeft, {200, -210}, {140, 140}), color::blue, "", 0, [ref] {
        if (SoundToggle* t = ref.get()) t->SoundButton();
    });
    toggle.soundActiveSprite = &speakerFace("soundActiveSprite", &b.transform(), color::white, "ON");
    ts::GameObject& off = speakerFace("soundDeactiveSprite", &b.transform(), {0.75f, 0.78f, 0.85f, 1}, "OFF");
    // Added after the speaker so that it lies over it, and centred at the same height of 18 as the
    // drawing, clear of the word below.
    image(rect("cross", &off.transform(), at(kCenter, {0, 18}, {74, 74})), color::red, 0, "cross");
    toggle.soundDeactiveSprite = &off;
}

// Four plain shapes make the shirt: each sleeve overlaps the body by 8, and the orange collar
// comes last so that it covers the body's top edge. The icon sits 16 above the middle to leave
// room for the caption.
void shirtIcon(ts::Transform* parent) {
    ts::GameObject& icon = rect("icon", parent, at(kCenter, {0, 16}, {90, 80}));
    ts::Transform* i = &icon.transform();
    image(rect("body", i, at(kCenter, {0, -6}, {50, 62})), color::white, 8);
    image(rect("sleeveL", i, at(kCenter, {-32, 14}, {30, 26})), color::white, 6);
    image(rect("sleeveR", i, at(kCenter, {32, 14}, {30, 26})), color::white, 6);
    image(rect("collar", i, at(kCenter, {0, 24}, {20, 12})), color::orange, 6);
}

// The hand score shows on the tag over the runner's head, which the run template builds.
void wireHandScore(EX_GameManager& run) {
    ts::GameObject* tag = ts::Scenes().findByName("ingamemonetindicator");
    ts::TextLabel* label = tag ? tag->getComponentInChildren<ts::TextLabel>(true) : nullptr;
    // Without the tag or its label the hand score stays unbound, but the rest of the screen is
    // still built.
    if (!label) {
        ts::Log().error("Play screen: the run template has no money tag (ingamemonetindicator) for the hand score");
        return;
    }
    label->gameObject().setName("handscoreText");
    run.handscoreText = label;
}

}  // namespace

void buildPlayScreen(GameUi& g) {
    EX_UIManager& ui = g.ui;
    ts::GameObject& playUi = stretch("playUi", g.canvas);
    ui.playUi = &playUi;
    ts::Transform* root = &playUi.transform();

    // Before the first tap: everything in this group, the drag area beneath the rest.
    ts::GameObject& start = stretch("playButton", root);
    ui.playButton = &start;
    ts::Transform* s = &start.transform();
    ts::Button& tap = button("FirstTap", s, at(kCenter, {0, 0}, {1080, 1920}), color::clear, "", 0, [] {
        EX_GameManager::Instance()->FirstTap();
        EX_UIManager::Instance()->PlayButton();
    });
    tap.pressedTint = glm::vec4(1.0f);  // the whole screen: no pressed flash
    tap.firesOnPress = true;            // the finger that starts the run steers it
    // The hint: a fingertip with its touch ring, sliding sideways. A level's own tutorial hand
    // takes its place (RunTutorialHand).
    dragHint(s);
    text("dragToPlay", s, at(kCenter, {0, 170.0f}, {900, 90}), "HOLD & DRAG TO PLAY", 62);


    ts::Button& haptics = button("HapticButton", s, at(kTopLeft, {40, -210}, {140, 140}), color::blue, "", 0,
                                 [] { EX_UIManager::Instance()->HapticButton(); });
    ui.switchHapticsButton = &haptics.gameObject();
    ts::GameObject& on = vibrationFace("hapticActiveSprite", &haptics.transform(), color::white, "ON");
    ts::GameObject& off = vibrationFace("hapticDeactiveSprite", &haptics.transform(), {0.75f, 0.78f, 0.85f, 1}, "OFF");
    image(rect("cross", &off.transform(), at(kCenter, {0, 18}, {74, 74})), color::red, 0, "cross");
    ui.hapticActiveSprite = &on;
    ui.hapticDeactiveSprite = &off;
    soundToggle(s);

    ts::Button& shop = button("OpenShop", s, at(kTopRight, {-40, -210}, {140, 140}), color::orange, "", 0,
                              [] { ShopManager::Instance()->OpenShop(); ShopManager::Instance()->SetCurrencyButtons(); });
    shirtIcon(&shop.transform());
    text("caption", &shop.transform(), at(kBottom, {0, 6}, {140, 44}), "SHOP", 36);

    upgradePanel(s);
    ts::Button& factory = button("OpenFactory", s, at(kTopLeft, {40, -380}, {200, 140}), color::green, "FACTORY", 44,
                                 [] {
                                     FactoryManager::Instance()->OpenFactory(false);
                                     FactoryManager::Instance()->OpenFactoryEvent();
                                 },
                                 false);
    g.shop.FactoryButton = &factory.gameObject();
    EX_GameManager& run = *EX_GameManager::Instance();
    run.factory_Button = &factory.gameObject();

    // Always up: level, hand score and coins.
    ts::Button& level = button("levelTxts0", root, at(kTop, {0, -50}, {400, 130}), color::clear, "", 0, nullptr);
    level.pressedTint = glm::vec4(1.0f);
    ui.levelTxts.push_back(&label(level.gameObject(), "LEVEL 1", 80));
    wireHandScore(run);

    // The wallet has a canvas root of its own: it shows with the play screen, and over the
    // level-complete panel, which hides the play screen, while the reward flies into it.
    ts::GameObject& wallet = stretch("walletUi", g.canvas);
    auto& onTop = ts::GameObject::create("walletOnTop").addComponent<UiOnTop>();
    onTop.target = &wallet;
    onTop.with = &playUi;
    onTop.when = [] {
        const ts::GameObject* panel = EX_UIManager::Instance()->levelCompletePanel.get();
        return panel && panel->activeInHierarchy();
    };
    ts::GameObject& pill = rect("coinCounter", &wallet.transform(), at(kTopRight, {-30, -60}, {290, 110}));
    image(pill, color::panel, 55);
    image(rect("coinIcon", &pill.transform(), at(kLeft, {12, 0}, {86, 86})), color::white, 0, "coin");
    g.wallet.coinText.push_back(&label(rect("coinText0", &pill.transform(), at(kRight, {-26, 0}, {180, 90})), "0", 64,
                                       color::white, ts::TextAlign::Right));

    // The top row and the run's progress give way to the money column from the finish line
    // (its labels come in there, across the top of the picture) until the run is over, and
    // while its counter is up.
    ts::GameObject& progress = buildRunProgress(g, root);
    auto& giveWay = ts::GameObject::create("topRowGiveWay").addComponent<UiGiveWay>();
    giveWay.away = [counter = UiGiveWay::whileShown(run.finishMultiplyMoneyIndicator)] {
        const EX_GameManager* gm = EX_GameManager::Instance();
        const PlayerRunnerController* runner = gm ? gm->playerRunnerController.get() : nullptr;
        return (runner && runner->finishLine && gm->state == EX_GameManager::STATE::Play) || counter();
    };
    for (ts::GameObject* top : {&level.gameObject(), &pill, &progress}) {
        top->addComponent<UiMotion>();
        giveWay.objects.push_back(top);
    }
    // An empty bar says nothing before the run, and there it would sit over the shop, the
    // factory and the welcome back: the run's progress comes in with the first tap.
    auto& waits = ts::GameObject::create("runProgressWaits").addComponent<UiGiveWay>();
    waits.away = [] { return EX_GameManager::Instance()->state == EX_GameManager::STATE::Pause; };
    waits.objects.push_back(&progress);
}
