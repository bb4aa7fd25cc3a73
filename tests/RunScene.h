/*
 * Builds a playable run in code and gives tests the means to drive and inspect it. The constructor
 * registers the scenes; when the game scene loads, build() creates and wires the standard objects
 * and the test's own extra function adds to them. A test therefore sets preferences and extra
 * first, loads, calls play(), and then queues pointer input that takes effect as frames run.
 * Results are read from the live objects or from the shared analytics, haptics and log queues, and
 * some of those reads empty the queue.
 */
#pragma once
// A small run scene for the run-rule tests: the managers, the character with its hand
// anchor, skin and collector bill, the carried row's parent, the camera rig, the finish
// place, the best-pile marker and the panels Win and Lose open. Bills, gates, ATMs and
// obstacles are added per test. Driven through real 1/60 s frames; every frame the
// debug build checks the money balance, and TearDown fails the test if it ever broke.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "core/EX_GameManager.h"
#include "core/EX_LevelManager.h"
#include "core/EX_TimeManager.h"
#include "platform/Collider.h"
#include "platform/DebugLog.h"
#include "platform/PointerInput.h"
#include "platform/Resources.h"
#include "platform/Rigidbody.h"
#include "platform/SceneManager.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiInputDispatcher.h"
#include "meta/FactoryManager.h"
#include "scenes/RunHookWiring.h"
#include "screens/EX_UIManager.h"
#include "screens/ShopManager.h"
#include "services/DPManager.h"
#include "world/CameraFollow.h"
#include "world/HitCheck.h"
#include "world/PlayerRunnerController.h"
#include "platform/services/Services.h"

namespace runtest {

// The order is relied on: bill() uses the value as an index into its lists of model names and
// model references.
enum class Kind { Cash, Gold, Gem };

// The fixture owns the level and the pile prefab, and the managers in the scene hold plain
// pointers to them. The static helpers reach the scene through the game manager or by name, so
// they work once the scene is loaded.
struct RunScene : EngineTest {
    EX_Level levelAsset;
    // Pile bills are created at y -50, out of sight below the track, until something places them.
    ts::Prefab pileBill{"pileBill", [](ts::Transform* parent) -> ts::GameObject& {
                            ts::GameObject& go = ts::GameObject::create("pileBill", parent);
                            go.transform().setPosition({0.0f, -50.0f, 0.0f});
                            return go;
                        }};
    // Added to the scene after the standard objects, before the first frame.
    std::function<void()> extra;

    // Nothing is built here. The functions run at each load of their scene and look at extra at
    // that moment, so a test can still set it after the fixture is constructed.
    RunScene() {
        ts::Scenes().registerScene(0, "Start", [] {});
        ts::Scenes().registerScene(1, "Game", [this] {
            build();
            if (extra) extra();
        });
    }

    // rfind with position 0 matches at the start of the line alone, so it is a prefix test. The
    // lines are read without being taken, and a test that takes the log itself removes them from
    // this check.
    void TearDown() override {
        for (const ts::LogLine& line : ts::Log().pending())
            EXPECT_TRUE(line.text.rfind("Hand score out of balance", 0) != 0) << line.text;
    }

    // The first tap, then run until `until` says stop or `limit` seconds pass.
    void play() { game().FirstTap(); }
    // The condition is checked before each frame and once more after the last, so one that already
    // holds costs no frame. A limit of 3 allows 180 frames; a fraction of a frame is dropped.
    bool runUntil(const std::function<bool()>& until, float limit) {
        for (int i = 0, n = static_cast<int>(limit * 60.0f); i < n; ++i) {
            if (until()) return true;
            frame();
        }
        return until();
    }

    // Pointer, in screen fractions (the screen is 1080 x 1920).
    void press(float x, float y = 0.5f) { ts::Input().queuePress({x * 1080.0f, y * 1920.0f}); }
    // Turns fractions into pixels: a step of 0.05 in x is 54 pixels. The event is queued and waits
    // for a frame to handle it.
    void moveTo(float x, float y = 0.5f) { ts::Input().queueMove({x * 1080.0f, y * 1920.0f}); }
    void release() { ts::Input().queueRelease(); }

    // The instance comes with the loaded scene; calling this earlier would dereference nothing.
    static EX_GameManager& game() { return *EX_GameManager::Instance(); }
    static PlayerRunnerController& player() { return *game().playerRunnerController; }
    // A missing name throws, so the test stops with that name in the message and no null pointer
    // reaches the caller.
    static ts::GameObject& object(const std::string& name) {
        ts::GameObject* go = ts::Scenes().findByName(name);
        if (!go) throw std::runtime_error("no object " + name);
        return *go;
    }
    // False also when a parent is inactive. A name that does not exist throws and does not count
    // as hidden.
    static bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    // There is no check here: the bill must be alive and carry a HitCheck.
    static HitCheck& kindOf(const ts::Ref<ts::GameObject>& bill) { return *bill->getComponent<HitCheck>(); }

    // A loose bill lying on the track, with its three kind models (resting at scale 2).
    static ts::GameObject& bill(glm::vec3 at, Kind kind = Kind::Cash) {
        // Each kind gets the tag "Cash"; what tells them apart is the active model and the two
        // flags below.
        ts::GameObject& go = ts::GameObject::create("bill");
        go.setTag("Cash");
        go.transform().setPosition(at);
        go.addComponent<ts::Collider>().setSize({0.8f, 0.2f, 0.4f});
        // Kinematic, so gravity does not pull the bill off the spot where the test put it.
        go.addComponent<ts::Rigidbody>().setKinematic(true);
        auto& h = go.addComponent<HitCheck>();
        const char* names[] = {"cash", "gold", "gem"};
        // Same order as the names and as Kind, so index i stands for one kind in all three. For
        // Kind::Gold, 1, just the second model is active.
        ts::Ref<ts::GameObject>* models[] = {&h.cash, &h.gold, &h.gem};
        for (int i = 0; i < 3; ++i) {
            ts::GameObject& m = ts::GameObject::create(names[i], &go.transform());
            m.transform().setLocalScale(glm::vec3(2.0f));
            m.setActive(i == static_cast<int>(kind));
            *models[i] = &m;
        }
        // The flags must agree with the active model. Both false means cash.
        h.goldCheck = kind == Kind::Gold;
        h.gemCheck = kind == Kind::Gem;
        return go;
    }
    // A bill put straight into the carried row.
    static ts::GameObject& carry(Kind kind = Kind::Cash) {
        // Made far behind the character, at z -100, so no trigger meets the bill before TakeCash()
        // takes it. The game manager must exist, so call this after load().
        ts::GameObject& go = bill({0.0f, 0.0f, -100.0f}, kind);
        game().TakeCash(go);
        return go;
    }
    // carry(3) picks this overload because an enum class does not convert from int. A count of 0
    // adds nothing.
    static void carry(int n, Kind kind = Kind::Cash) {
        for (int i = 0; i < n; ++i) carry(kind);
    }
    // Something the track holds: a trigger box with a tag.
    static ts::GameObject& thing(const std::string& name, const std::string& tag, glm::vec3 at,
                                 glm::vec3 size = {6.0f, 2.0f, 0.4f}) {
        // The default box is 6 wide and reaches from x -3 to 3, most of the lane of -4 to 4. As a
        // trigger it reports contact and does not block the runner.
        ts::GameObject& go = ts::GameObject::create(name);
        go.setTag(tag);
        go.transform().setPosition(at);
        auto& c = go.addComponent<ts::Collider>();
        c.setSize(size);
        c.setTrigger(true);
        return go;
    }
    // A track ATM with its drop point, screen and glow.
    static ts::GameObject& atm(glm::vec3 at) {
        // The drop point is made first, so it is child 0, one unit above the machine's origin.
        ts::GameObject& go = thing("atm", "Atm", at);
        ts::GameObject::create("drop", &go.transform()).transform().setLocalPosition({0.0f, 1.0f, 0.0f});
        auto& h = go.addComponent<HitCheck>();
        // Marks this HitCheck as a machine; bills carry the same component without the flag.
        h.atm = true;
        go.addComponent<ts::MeshRenderer>();
        h.scoreText = &ts::GameObject::create("scoreText", &go.transform()).addComponent<ts::TextLabel>();
        ts::GameObject& glow = ts::GameObject::create("atmGlowParticle", &go.transform());
        h.atmGlowParticle = &glow.addComponent<ts::ParticleSystem>();
        // A second particle system below the first, so the glow is a small tree and not a single
        // component.
        ts::GameObject::create("glowInner", &glow.transform()).addComponent<ts::ParticleSystem>();
        return go;
    }
    // Adds up the carried row bill by bill, independently of the running hand score, so the two
    // can be compared. An empty row gives 0.
    static float billsValue() {
        float v = 0;
        for (const auto& b : game().moneys) v += EX_GameManager::BillValue(*b);
        return v;
    }
    // Taking the list empties it, so haptics of other kinds are lost too and a second call counts
    // just what came after the first.
    int haptics(ts::HapticKind kind) {
        int n = 0;
        for (ts::HapticKind k : ts::Sdks().haptics.take()) n += k == kind;
        return n;
    }
    // Drains the whole queue, including the kinds it leaves out, so call it once per stretch of
    // the run. An event without a name is listed by its kind.
    std::vector<std::string> events(const std::string& kind = "custom") {
        std::vector<std::string> out;
        for (auto& e : ts::Sdks().analytics.take())
            if (e.kind == kind) out.push_back(e.name.empty() ? e.kind : e.name);
        return out;
    }
    // The whole line must match. The log is read and not taken, so the balance check in TearDown()
    // still sees it.
    bool logged(const std::string& text) {
        for (const ts::LogLine& line : ts::Log().pending())
            if (line.text == text) return true;
        return false;
    }

private:
    // The order follows the wiring: the character, its hand and the camera rig come first because
    // the game manager, made near the end, is given pointers to them.
    void build() {
        make("DPManager").addComponent<DPManager>();
        make("EX_TimeManager").addComponent<EX_TimeManager>();
        make("EX_LevelManager").addComponent<EX_LevelManager>().levels = {&levelAsset};

        ts::GameObject& events = make("EventSystem");
        events.addComponent<ts::UiInputDispatcher>();
        make("ShopManager").addComponent<ShopManager>().EventSystem = &events;
        make("FactoryManager").addComponent<FactoryManager>();
        auto& ui = make("EX_UIManager").addComponent<EX_UIManager>();
        ui.playUi = &make("playUi");
        // The panels and the confetti start inactive, so a test can see them being opened.
        ui.levelCompletePanel = &make("levelCompletePanel", nullptr, false);
        ui.gameOverPanel = &make("gameOverPanel", nullptr, false);
        ui.confetti = &make("confetti", nullptr, false);

        // The character: body, trigger, skin (child 0), hand anchor (1), the part hidden on the pile (2).
        ts::GameObject& hero = make("Player");
        hero.setTag("Player");
        hero.addComponent<ts::Rigidbody>();
        auto& heroBox = hero.addComponent<ts::Collider>();
        heroBox.setSize({1.0f, 2.0f, 1.0f});
        // Raised by half its height, so the box reaches from the feet at y 0 to y 2.
        heroBox.setCenter({0.0f, 1.0f, 0.0f});
        heroBox.setTrigger(true);
        ts::GameObject& skin = make("skin", &hero.transform());
        skin.addComponent<ts::Animator>();
        skin.addComponent<ts::MeshRenderer>();
        ts::GameObject& hand = make("cashBase", &hero.transform());
        hand.transform().setLocalPosition({0.0f, 1.0f, 0.6f});
        make("hat", &hero.transform());
        auto& runner = hero.addComponent<PlayerRunnerController>();
        runner.xPosClamp = 4.0f;
        // A skin is both parented to and placed at the character itself, so a new one becomes a
        // direct child of "Player".
        runner.characterSkinParent = &hero.transform();
        runner.characterSkinSpawnPos = &hero.transform();

        // The bill in the hand collects; it is not part of the row.
        ts::GameObject& collector = make("collector", &hand.transform());
        collector.addComponent<ts::Collider>().setTrigger(true);
        collector.getComponent<ts::Collider>()->setSize({0.8f, 0.2f, 0.4f});
        // Kinematic, so the collector stays with the hand it hangs on and does not fall.
        collector.addComponent<ts::Rigidbody>().setKinematic(true);
        auto& mainBill = collector.addComponent<HitCheck>();
        mainBill.main = true;
        mainBill.hit = true;

        ts::GameObject& rig = make("CameraRig");
        auto& follow = rig.addComponent<CameraFollow>();
        ts::GameObject& cam = make("Main Camera", &rig.transform());
        cam.setTag("MainCamera");
        // Starts at the same place as playPos but without its tilt. A test that wants to see the
        // camera travel has to move it away first.
        cam.transform().setLocalPosition({0.0f, 8.0f, -10.0f});
        ts::GameObject& play = make("playPos", &rig.transform());
        play.transform().setLocalPosition({0.0f, 8.0f, -10.0f});
        play.transform().setLocalEulerAngles({30.0f, 0.0f, 0.0f});
        ts::GameObject& fac = make("facPos", &rig.transform());
        fac.transform().setLocalPosition({20.0f, 15.0f, -5.0f});
        fac.transform().setLocalEulerAngles({40.0f, 270.0f, 0.0f});
        // The camera and both views are children of the rig, so their local positions can be
        // compared directly. The target is outside the rig.
        follow.cam = &cam.transform();
        follow.playPos = &play.transform();
        follow.facPos = &fac.transform();
        follow.target = &hero.transform();

        make("PlayerFinishPlace").setTag("PlayerFinishPlace");
        // Far beyond the objects the run tests place, so a short run ends before it.
        object("PlayerFinishPlace").transform().setPosition({0.0f, 0.0f, 100.0f});
        make("HighScore").setTag("HighScore");

        auto& gm = make("EX_GameManager").addComponent<EX_GameManager>();
        gm.cashBase = &hand;
        gm.cashParent = &make("cashParent");
        gm.cashGO = &pileBill;
        gm.moneyText = &make("moneyText").addComponent<ts::TextLabel>();
        gm.handscoreText = &make("handscoreText").addComponent<ts::TextLabel>();
        gm.playerRunnerController = &runner;
        gm.playerMultiplierTrigger = &make("playerMultiplierTrigger", nullptr, false);
        gm.Score = &make("Score");
        gm.ingamemonetindicator = &make("ingamemonetindicator");
        ts::GameObject& counting = make("finishMultiplyMoneyIndicator", nullptr, false);
        // The label sits below the inactive indicator, so it is hidden until the indicator is
        // switched on.
        make("countText", &counting.transform()).addComponent<ts::TextLabel>();
        gm.finishMultiplyMoneyIndicator = &counting;
        gm.factory_Button = &make("factory_Button", nullptr, false);
        ts::GameObject& finishAtm = make("finishAtm");
        make("finishDrop", &finishAtm.transform()).transform().setLocalPosition({-5.0f, 1.0f, 90.0f});
        gm.finishAtm = &finishAtm.transform();
        // Comes last, when the fields of the game manager above have been filled in.
        wireRunHooks(gm);
    }
};

}  // namespace runtest
