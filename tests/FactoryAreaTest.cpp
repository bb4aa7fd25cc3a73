// The real game scene's factory area: what the scene builder wires, a money item's trip
// along the belt, what the factory screen shows and the welcome-back panel.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "TestEngine.h"
#include "core/CurrencyManager.h"
#include "meta/FactoryManager.h"
#include "meta/LocalTimeText.h"
#include "platform/PreferenceStore.h"
#include "platform/PointerInput.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "scenes/GameScenes.h"
#include "platform/services/Services.h"

namespace {

struct FactoryArea : ::testing::Test {
    TestEngine engine;
    FactoryArea() {
        ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
        registerGameScenes(engine);
    }
    void load() {
        ts::Scenes().loadSceneNow(1);
        frame();
    }
    void frame() { engine.frame(1.0f / 60.0f); }
    static ts::GameObject* find(const std::string& name) { return ts::Scenes().findByName(name); }
    static bool shown(const std::string& name) { return find(name) && find(name)->activeInHierarchy(); }
    static FactoryManager& factory() { return *FactoryManager::Instance(); }
    static void click(const std::string& name) {
        ts::GameObject* go = find(name);
        ASSERT_TRUE(go && go->activeInHierarchy()) << name << " is not there to tap";
        go->getComponent<ts::Button>()->click();
    }
    static std::string text(const std::string& name) { return find(name)->getComponent<ts::TextLabel>()->text; }

    // A player past the introduction with a built spawner (one item a second worth 1) and a
    // level-1 ATM (capacity 100), in the given factory variant.
    void builtFactory(int variant) {
        ts::Prefs().setInt("level", 4);
        ts::Prefs().setInt("FactoryObjspawnerLevel", 1);
        ts::Prefs().setInt("FactoryObjatmLevel", 1);
        ts::Prefs().setInt("FactoryButtonAB", variant);
    }
    // "LastTime" as the game writes it, `seconds` before the device's clock.
    // The clock is first moved just past the start of a second, so that the load which follows
    // reads the same whole second even on a busy machine.
    void savedSecondsAgo(int seconds) {
        const auto real = ts::Sdks().clock.now();
        ts::Sdks().clock.shift(
            1.001 - std::chrono::duration<double>(real - std::chrono::floor<std::chrono::seconds>(real)).count());
        const auto now = std::chrono::floor<std::chrono::seconds>(ts::Sdks().clock.now());
        ts::Prefs().setString("LastTime", formatLocalTime(now - std::chrono::seconds(seconds)));
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) frame();
    }
};

}  // namespace

TEST_F(FactoryArea, EveryFactoryFieldIsWiredToAnObjectOfItsName) {
    load();
    FactoryManager& f = factory();
    for (const auto* part : {&f.building, &f.exchange, &f.atm, &f.spawner}) {
        FactoryObject* fo = part->get();
        ASSERT_NE(fo, nullptr);
        SCOPED_TRACE(fo->ID);
        EXPECT_EQ(fo->gameObject().name(), fo->ID);
        EXPECT_EQ(fo->levelObjs.size(), 6u);
        EXPECT_EQ(fo->buttonStars.size(), 4u);
        EXPECT_TRUE(fo->canvas && fo->levelText && fo->levelUpButton && fo->buildParticle);
        EXPECT_EQ(fo->canvas->name(), "canvas:" + fo->ID);
        EXPECT_EQ(fo->levelText->gameObject().name(), "levelText:" + fo->ID);
    }
    EXPECT_EQ(f.atm->ID, "atm");
    EXPECT_EQ(f.spawner->ID, "spawner");
    EXPECT_EQ(f.exchange->ID, "exchange");
    EXPECT_EQ(f.atm->startLevel, 1);

    ASSERT_EQ(f.moneyStacks.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(f.moneyStacks[i]->gameObject().name(), "moneyStacks" + std::to_string(i));
    EXPECT_NE(f.moneyPref, nullptr);
    EXPECT_EQ(f.atmTxt->gameObject().name(), "atmTxt");
    EXPECT_EQ(f.AtmError->name(), "AtmError");
    EXPECT_EQ(f.introButton->name(), "IntroBuildButton");
    EXPECT_EQ(f.spawnRateTexts.at(0)->gameObject().name(), "spawnRateTexts0");
    EXPECT_FALSE(f.factoryActiveObjectsAb0.empty());
    EXPECT_FALSE(f.factoryActiveObjectsAb1.empty());
    EXPECT_FALSE(f.introDeactivateObjects.empty());
    for (const char* control : {"CollectMoney", "IntroBuildButton", "CloseFactory", "BuildingRewarded",
                                "ExchangeRewarded", "AtmRewarded", "SpawnerRewarded"}) {
        ASSERT_NE(find(control), nullptr) << control;
        EXPECT_NE(find(control)->getComponent<ts::Button>(), nullptr) << control;
    }
    EXPECT_FALSE(shown("factoryPanel"));  // until the factory opens
}

TEST_F(FactoryArea, AMoneyItemRidesTheBeltThroughBothExchangeLooksIntoTheAtm) {
    ts::Prefs().setInt("FactoryObjspawnerLevel", 1);
    ts::Prefs().setInt("FactoryObjexchangeLevel", 3);
    load();
    bool sawGold = false, sawGem = false;
    ts::Ref<ts::GameObject> item;  // the first item: followed until it is gone
    for (int i = 0; i < 60 * 6 && factory().atmMoney == 0.0f; ++i) {
        frame();
        if (item.id().slot == 0) item = find("factoryMoney");
        if (ts::GameObject* go = item.get()) {
            sawGold |= go->transform().child(0).gameObject().activeSelf();
            sawGem |= go->transform().child(1).gameObject().activeSelf();
        }
    }
    EXPECT_TRUE(sawGold);
    EXPECT_TRUE(sawGem);
    EXPECT_FLOAT_EQ(factory().atmMoney, 6.0f);  // income 1 x 2 x exchange level 3
    EXPECT_EQ(item.get(), nullptr);
}

TEST_F(FactoryArea, TheDragHintHidesWhileTheFactoryIsOpenAndComesBackWhenItCloses) {
    const char* hint[] = {"dragToPlay", "dragHand"};
    // Opened at the level start: the factory screen shows no hint until the run takes over.
    builtFactory(0);
    load();
    for (const char* name : hint) EXPECT_FALSE(shown(name)) << name;

    // Opened with the factory button, and closed again.
    builtFactory(1);
    load();
    for (const char* name : hint) EXPECT_TRUE(shown(name)) << name;
    click("OpenFactory");
    frame();
    for (const char* name : hint) EXPECT_FALSE(shown(name)) << name;
    click("CloseFactory");
    frame();
    for (const char* name : hint) EXPECT_TRUE(shown(name)) << name;
}

// The signs over the line (ATM amount, FULL, items per second) are read on phones held
// upright: square to the camera, wholly inside the picture and above the level-up cards.
TEST_F(FactoryArea, TheFactorySignsFaceTheCameraAndStayOnScreenAboveTheCards) {
    ts::FontAtlas font;
    std::string error;
    ASSERT_TRUE(font.load(TALLSTACK_SOURCE_DIR "/content/fonts/ui-bold.json", error)) << error;
    builtFactory(0);
    ts::Prefs().setInt("factory_moneyatm", 100);  // full: the FULL sign shows, the amount is at its widest
    load();
    ASSERT_TRUE(shown("AtmError"));
    ts::GameObject* cam = ts::Scenes().findWithTag("MainCamera");
    ASSERT_NE(cam, nullptr);
    const ts::Transform& eye = cam->transform();
    const glm::vec3 fwd = eye.rotation() * glm::vec3(0, 0, 1), up = eye.rotation() * glm::vec3(0, 1, 0),
                    right = eye.rotation() * glm::vec3(1, 0, 0);
    const float tanHalf = std::tan(glm::radians(cam->getComponent<ts::Camera>()->fieldOfView) * 0.5f);

    struct Screen {
        int w, h;
    };
    for (const Screen screen : {Screen{720, 1280}, Screen{1080, 2340}}) {  // 16:9 and a tall 19.5:9
        SCOPED_TRACE(std::to_string(screen.w) + "x" + std::to_string(screen.h));
        ts::Input().setScreenSize(screen.w, screen.h);
        const ts::Canvas canvas(screen.w, screen.h);
        const auto card = find("canvas:building")->getComponent<ts::UiRect>()->canvasRect();
        const float cardsTop = (card.y + card.h) / canvas.size().y * 2.0f - 1.0f;  // in NDC
        const float aspect = static_cast<float>(screen.w) / static_cast<float>(screen.h);
        const ts::TextLabel* labels[] = {find("atmTxt")->getComponent<ts::TextLabel>(),
                                         find("AtmError")->getComponentInChildren<ts::TextLabel>(),
                                         find("spawnRateTexts0")->getComponent<ts::TextLabel>(),
                                         find("perSecond")->getComponent<ts::TextLabel>()};
        for (const ts::TextLabel* shownLabel : labels) {
            ASSERT_NE(shownLabel, nullptr);
            const ts::TextLabel& label = *shownLabel;
            SCOPED_TRACE(label.text);
            const ts::Transform& at = label.transform();
            EXPECT_GT(glm::dot(at.rotation() * glm::vec3(0, 0, 1), fwd), 0.999f) << "turned away from the camera";
            std::vector<ts::GlyphQuad> glyphs;
            layoutText(font, label.text, label.fontSize / 100.0f, label.align, glyphs);
            ASSERT_FALSE(glyphs.empty());
            for (const ts::GlyphQuad& g : glyphs)
                for (const glm::vec2 corner : {g.lo, g.hi}) {
                    const glm::vec3 d = at.position() + at.rotation() * glm::vec3(corner, 0.0f) - eye.position();
                    const float depth = glm::dot(d, fwd);
                    const float x = glm::dot(d, right) / depth / (tanHalf * aspect);
                    const float y = glm::dot(d, up) / depth / tanHalf;
                    EXPECT_LT(std::abs(x), 0.98f) << label.text << " leaves the screen's side";
                    EXPECT_LT(y, 0.98f) << label.text << " leaves the screen's top";
                    EXPECT_GT(y, cardsTop) << label.text << " sinks behind the cards";
                }
        }
    }
}

// When the welcome-back panel shows: an opening that credits time the game was closed and
// leaves the ATM full or at least a quarter full (a level-1 ATM holds 100).
TEST_F(FactoryArea, TheWelcomeBackPanelShowsWhatTheAtmHoldsAfterWorthwhileTimeAway) {
    struct Case {
        const char* name;
        int secondsAway;  // -1: no "LastTime" stored yet
        int stored;       // "factory_moneyatm" at the last save
        bool shows;
        const char* amount;
        bool full;
    };
    const Case cases[] = {
        {"AnHourFillsTheAtm", 3600, 0, true, "100", true},
        {"HalfAMinuteMakesAWorthwhileQuarter", 30, 0, true, "30", false},
        {"AMinuteOnTopOfWhatWasLeft", 60, 30, true, "90", false},
        {"TenSecondsAreNotWorthAStop", 10, 0, false, "", false},
        {"AnAtmLeftFullEarnsNothingAway", 3600, 100, false, "", false},
        {"NoStampYetCountsNoTime", -1, 50, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ts::Prefs().deleteAll();
        builtFactory(0);
        ts::Prefs().setInt("factory_moneyatm", c.stored);
        if (c.secondsAway >= 0) savedSecondsAgo(c.secondsAway);
        load();
        EXPECT_EQ(shown("welcomeBackPanel"), c.shows);
        if (!c.shows) continue;
        EXPECT_EQ(text("welcomeBackAmount"), c.amount);
        EXPECT_EQ(shown("welcomeBackFull"), c.full);
    }
}

TEST_F(FactoryArea, WelcomeBackCollectPaysWhatTheAtmHeldOnceAndTheNextLevelStartShowsNoPanel) {
    builtFactory(0);
    savedSecondsAgo(3600);
    load();
    ASSERT_TRUE(shown("welcomeBackPanel"));
    const int before = CurrencyManager::Instance()->Currentcoin;
    click("CollectMoney:welcomeBack");
    frame();
    EXPECT_EQ(CurrencyManager::Instance()->Currentcoin - before, 100);
    EXPECT_EQ(factory().atmMoney, 0.0f);
    EXPECT_EQ(ts::Prefs().getInt("factory_moneyatm", -1), 0);
    EXPECT_FALSE(shown("welcomeBackPanel"));

    // A 40-second run later the next level's opening credits the run's time, which was played,
    // not spent away: nothing shows although the ATM is well past a quarter.
    run(40.0f);
    ts::Sdks().clock.shift(40.0);
    load();
    EXPECT_GE(factory().atmMoney, 25.0f);
    EXPECT_FALSE(shown("welcomeBackPanel"));
    EXPECT_EQ(CurrencyManager::Instance()->Currentcoin - before, 100);
}

TEST_F(FactoryArea, WelcomeBackShowsOncePerOpeningAndGoesWhenTheFactorysOwnCollectEmptiesTheAtm) {
    builtFactory(1);
    savedSecondsAgo(3600);
    load();
    EXPECT_FALSE(shown("welcomeBackPanel"));  // the button variant restores the ATM when opened
    click("OpenFactory");
    frame();
    EXPECT_TRUE(shown("welcomeBackPanel"));
    click("CloseFactory");
    frame();
    EXPECT_FALSE(shown("welcomeBackPanel"));
    click("OpenFactory");
    frame();
    EXPECT_FALSE(shown("welcomeBackPanel")) << "a second opening credited nothing from the time away";
    EXPECT_EQ(factory().atmMoney, 100.0f);

    click("CloseFactory");
    frame();
    ts::Prefs().setInt("factory_moneyatm", 0);
    savedSecondsAgo(3600);
    click("OpenFactory");
    frame();
    ASSERT_TRUE(shown("welcomeBackPanel"));
    const int before = CurrencyManager::Instance()->Currentcoin;
    click("CollectMoney");
    frame();
    EXPECT_EQ(CurrencyManager::Instance()->Currentcoin - before, 100);
    EXPECT_FALSE(shown("welcomeBackPanel"));
}

// A focus loss during the introduction stamps "LastTime", so the opening that ends it credits
// the time since (the factory's rule); a line built a moment ago welcomes nobody back.
TEST_F(FactoryArea, BuildingTheSpawnerShowsNoWelcomeBackThoughItsOpeningCreditsTimeAway) {
    ts::Prefs().setInt("level", 2);  // the factory's introduction, at the displayed level 3
    savedSecondsAgo(7200);
    load();
    ASSERT_TRUE(shown("IntroBuildButton"));
    click("IntroBuildButton");
    frame();
    EXPECT_EQ(ts::Prefs().getInt("FactoryObjspawnerLevel", 0), 1);
    EXPECT_EQ(factory().atmMoney, 100.0f);
    EXPECT_FALSE(shown("welcomeBackPanel"));
}
