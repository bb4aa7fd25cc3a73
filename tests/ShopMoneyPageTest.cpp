// The shop's money page in the real game scene: its tab, the chosen look on the run's
// bills, and runs that pay the same in every look.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "bot/LevelBot.h"
#include "core/EX_GameManager.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"
#include "scenes/GameScenes.h"
#include "world/HitCheck.h"

namespace {

struct MoneyPageScene : ::testing::Test {
    ts::UiSystem ui;
    TestEngine engine;
    MoneyPageScene() {
        ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
        ui.install(engine);
        registerGameScenes(engine);
    }
    void load() {
        ts::Scenes().loadSceneNow(1);
        frame();
    }
    void frame() { engine.frame(1.0f / 60.0f); }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) frame();
    }
    // Stored as a player who owns every look and chose `chosen`.
    void choose(const std::string& chosen) {
        for (const char* id : {"cash", "gem", "abc"}) ts::Prefs().setInt(id, id == chosen ? 3 : 2);
    }
    static ts::GameObject* find(const std::string& name) { return ts::Scenes().findByName(name); }
    static bool shown(const std::string& name) { return find(name) && find(name)->activeInHierarchy(); }
    static void tap(const std::string& name) {
        ts::GameObject* go = find(name);
        ASSERT_TRUE(go && go->activeInHierarchy()) << name;
        go->getComponent<ts::Button>()->click();
    }
    // A tab's look: its face and caption colours.
    static std::vector<float> tabLook(const std::string& tab) {
        const glm::vec4 face = find(tab)->getComponent<ts::Image>()->color;
        const glm::vec4 text = find(tab)->getComponentInChildren<ts::TextLabel>()->color;
        return {face.r, face.g, face.b, face.a, text.r, text.g, text.b, text.a};
    }
    // The model each bill kind of `bill` is drawn with, cash to gem.
    static std::vector<std::string> kindModels(const ts::GameObject& bill) {
        const HitCheck& h = *bill.getComponent<HitCheck>();
        std::vector<std::string> out;
        for (const auto* kind : {&h.cash, &h.gold, &h.gem})
            out.push_back((*kind)->getComponentInChildren<ts::MeshRenderer>(true)->model);
        return out;
    }
};

const std::vector<std::string> kJewels{"currency:gem:cash", "currency:gem:gold", "currency:gem:gem"};

}  // namespace

TEST_F(MoneyPageScene, TheOpenPagesTabIsLitAndTheShopOpensOnTheSkins) {
    load();
    tap("OpenShop");
    EXPECT_TRUE(shown("skinPage"));
    EXPECT_FALSE(shown("currencyPage"));
    const std::vector<float> lit = tabLook("ShowSkinPage"), dim = tabLook("ShowCurrencyPage");
    EXPECT_NE(lit, dim);
    EXPECT_NE(find("ch_banker_dummy"), nullptr);

    tap("ShowCurrencyPage");
    frame();
    EXPECT_FALSE(shown("skinPage"));
    EXPECT_TRUE(shown("currencyPage"));
    EXPECT_EQ(tabLook("ShowCurrencyPage"), lit);
    EXPECT_EQ(tabLook("ShowSkinPage"), dim);
    EXPECT_EQ(find("ch_banker_dummy"), nullptr);
    EXPECT_NE(find("cash_dummy"), nullptr) << "the chosen look stands in the showroom";

    tap("CloseShop");
    frame();
    EXPECT_EQ(find("cash_dummy"), nullptr);
    tap("OpenShop");
    frame();
    EXPECT_TRUE(shown("skinPage"));
    EXPECT_EQ(tabLook("ShowSkinPage"), lit);
    EXPECT_NE(find("ch_banker_dummy"), nullptr);
}

TEST_F(MoneyPageScene, TheChosenLookIsOnEveryBillOfTheLevelAndTheStartingStackFromTheSceneStart) {
    ts::Prefs().setInt("level", 2);
    ts::Prefs().setFloat("IncStackLevel", 2.0f);
    choose("gem");
    load();
    const auto bills = ts::Scenes().findGameObjectsWithTag("Cash");
    ASSERT_GT(bills.size(), 40u);
    for (const ts::GameObject* bill : bills) EXPECT_EQ(kindModels(*bill), kJewels) << bill->transform().position().z;
    ASSERT_FALSE(EX_GameManager::Instance()->moneys.empty());
    for (const auto& carried : EX_GameManager::Instance()->moneys) EXPECT_EQ(kindModels(*carried), kJewels);
}

TEST_F(MoneyPageScene, ALookChosenInTheShopDressesTheTrackWhenItCloses) {
    choose("cash");
    load();
    const size_t count = ts::Scenes().findGameObjectsWithTag("Cash").size();
    tap("OpenShop");
    tap("ShowCurrencyPage");
    run(0.5f);
    tap("currency:gem");
    EXPECT_NE(find("gem_dummy"), nullptr);
    run(0.5f);
    tap("CloseShop");
    frame();
    const auto bills = ts::Scenes().findGameObjectsWithTag("Cash");
    EXPECT_EQ(bills.size(), count);
    for (const ts::GameObject* bill : bills) EXPECT_EQ(kindModels(*bill), kJewels);
    EXPECT_EQ(ts::Prefs().getInt("gem", -1), 3);
    EXPECT_EQ(ts::Prefs().getInt("cash", -1), 2);
}

namespace {

// What the bot's run of a level leaves, in the order the finish reaches it.
struct Played {
    bool won = false;
    float handScore = 0.0f, atmMoney = 0.0f, multiply = 0.0f;
    bool operator==(const Played& o) const {
        return won == o.won && handScore == o.handScore && atmMoney == o.atmMoney && multiply == o.multiply;
    }
};

// The level played by the bot in `look` ("" the standard one), chosen before the scene
// starts, or in the shop after it started when `inTheShop`.
Played playWithBot(int level, const std::string& look, bool inTheShop = false) {
    ts::UiSystem ui;
    TestEngine engine;
    ts::Rng().setSeed(1);
    ts::Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
    ui.install(engine);
    registerGameScenes(engine);
    ts::Prefs().setInt("level", level);
    ts::Prefs().setFloat("IncStackLevel", 1.0f);  // a starting stack in the hand
    if (!look.empty()) {
        ts::Prefs().setInt("cash", inTheShop ? 3 : 2);
        ts::Prefs().setInt(look, inTheShop ? 2 : 3);
    }
    ts::Scenes().loadSceneNow(1);
    LevelBot bot;
    bot.setMode(LevelBot::Mode::Steer);
    if (inTheShop) {
        // As a script does: the bot looks at the new level, then waits while the player shops.
        engine.frame(1.0f / 60.0f);
        bot.afterFrame(engine);
        bot.setMode(LevelBot::Mode::Off);
        for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
        auto tap = [&engine](const std::string& name) {
            ts::Scenes().findByName(name)->getComponent<ts::Button>()->click();
            for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
        };
        tap("OpenShop");
        tap("ShowCurrencyPage");
        tap("currency:" + (look.empty() ? std::string("cash") : look));
        tap("CloseShop");
        bot.setMode(LevelBot::Mode::Steer);
    }
    Played p;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        engine.frame(1.0f / 60.0f);
        bot.afterFrame(engine);
        const EX_GameManager& gm = *EX_GameManager::Instance();
        if (gm.multiply == 0.9f) p.handScore = gm.handScore;
        if (gm.state == EX_GameManager::STATE::Win || gm.state == EX_GameManager::STATE::Lose) {
            p.won = gm.state == EX_GameManager::STATE::Win;
            p.atmMoney = gm.atmCollectedMoney;
            p.multiply = gm.multiply;
            break;
        }
    }
    return p;
}

}  // namespace

// Gates, ATMs and obstacles all come by the third level.
TEST(MoneyPageRuns, TheBotsFirstThreeLevelsPayTheSameInEveryLookChosenAtTheStartOrInTheShop) {
    for (int level = 0; level < 3; ++level) {
        // Time passes in the shop (moving props move on): the standard run visits it too.
        const Played standard[] = {playWithBot(level, ""), playWithBot(level, "", true)};
        EXPECT_TRUE(standard[0].won && standard[1].won) << level;
        for (const char* look : {"gem", "abc"})
            for (const bool inTheShop : {false, true}) {
                const Played dressed = playWithBot(level, look, inTheShop);
                const Played& plain = standard[inTheShop];
                EXPECT_TRUE(dressed == plain)
                    << "level " << level + 1 << " in " << look << (inTheShop ? " chosen in the shop" : "")
                    << ": hand score " << dressed.handScore << " vs " << plain.handScore << ", ATM "
                    << dressed.atmMoney << " vs " << plain.atmMoney;
            }
    }
}
