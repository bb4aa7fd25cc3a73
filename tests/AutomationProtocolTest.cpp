/*
 * Feeds scripts to the automation protocol inside the test process and checks its JSON replies
 * together with what the commands did to the engine, the store, the services and the scene
 * objects. A run gives 0, or 1 when a command in it failed. Commands such as frames or press print
 * nothing when they succeed; a failure prints its error, and the script goes on with the next
 * line. The services are reached through global functions, so each test makes an AutomationTestRig
 * before it touches them. The tokenizer, which cuts a line into words, is tested on its own first.
 */
#include <gtest/gtest.h>

#include "AutomationTestRig.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/automation/ScriptTokenizer.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiInputDispatcher.h"
#include "platform/services/Services.h"
#include "platform/GameTime.h"
#include "platform/DebugLog.h"
#include "platform/SceneManager.h"
#include "platform/GameObject.h"
#include "platform/PointerInput.h"
#include "platform/Resources.h"

using namespace ts;
using nlohmann::json;

namespace {

// Records what game code sees of the pointer, frame by frame.
struct PointerProbe : Behaviour {
    // One entry for each update, so the list's length also tells how many frames the script ran.
    std::vector<std::string> seen;
    void onUpdate() override {
        const PointerInput& in = Input();
        const glm::vec2 p = in.position();
        // The position is cut down to whole pixels, which keeps the expected texts exact.
        std::string s = std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        // The flags are independent of each other: a press and a release within one frame give
        // "pressed released" without "held".
        if (in.pressedThisFrame()) s += " pressed";
        if (in.held()) s += " held";
        if (in.releasedThisFrame()) s += " released";
        seen.push_back(s);
    }
};

}  // namespace

TEST(ScriptTokenizer, SplitsWordsKeepsQuotedSpacesAndDropsComments) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    // A # starts a comment except inside quotes, "" is an empty word and not nothing, and inside
    // quotes a backslash keeps the next quote or backslash as text. A colon does not split a word.
    const Case cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"# a comment", {}},
        {"frames 3", {"frames", "3"}},
        {"  press\t0.5   0.25  ", {"press", "0.5", "0.25"}},
        {"tap PlayButton # the first tap", {"tap", "PlayButton"}},
        {"setpref string name \"two words\"", {"setpref", "string", "name", "two words"}},
        {"setpref string name \"\"", {"setpref", "string", "name", ""}},
        {"object \"a # not a comment\"", {"object", "a # not a comment"}},
        {R"(setpref string q "say \"hi\" \\ back")", {"setpref", "string", "q", R"(say "hi" \ back)"}},
        {"tap skin:ch_banker", {"tap", "skin:ch_banker"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        std::string error;
        // Blank lines and lines with just a comment are accepted and give no words.
        EXPECT_TRUE(tokenizeScriptLine(c.line, words, error)) << c.line;
        EXPECT_EQ(words, c.words) << c.line;
    }
    std::vector<std::string> words;
    std::string error;
    // An open quote is refused, not closed at the end of the line.
    EXPECT_FALSE(tokenizeScriptLine("object \"unfinished", words, error));
    EXPECT_EQ(error, "unterminated quote");
}

TEST(AutomationProtocol, BadCommandsReportTheirLineAndTheRunGoesOn) {
    AutomationTestRig rig;
    const int status = rig.run(
        "# header\n"
        "\n"
        "nonsense 1\n"            // 3
        "frames x\n"              // 4
        "object \"open quote\n"   // 5
        "frames 2\n"
        "state\n");
    // One failed command is enough for status 1, although the last two commands succeeded.
    EXPECT_EQ(status, 1);
    auto r = rig.replies();
    // Three errors and the reply to `state`; the good `frames 2` is silent.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], (json{{"error", "unknown command 'nonsense'"}, {"line", 3}}));
    EXPECT_EQ(r[1]["line"], 4);
    EXPECT_EQ(r[2], (json{{"error", "unterminated quote"}, {"line", 5}}));
    EXPECT_EQ(r[3]["frame"], 2);  // the commands after the errors still ran
    EXPECT_EQ(rig.protocol.failures(), 3);
}

TEST(AutomationProtocol, StateListsTheOrderedFieldsFirstNullUntilProvided) {
    AutomationTestRig rig;
    // This fixes the order of the keys whether or not something provides them; those without a
    // provider are printed as null.
    rig.protocol.orderStateFields({"frame", "time", "scene", "state", "level", "handScore", "carried", "coins",
                                   "atmCollectedMoney", "multiply", "player", "uiInput"});
    rig.protocol.registerStateField("handScore", [] { return json(12.5); });
    // shopOpen is not in the ordered list, so it must come after the listed fields.
    rig.protocol.registerStateField("shopOpen", [] { return json(false); });
    EXPECT_EQ(rig.run("frames 3\nstate\n"), 0);
    // The raw text is compared because a parsed json object sorts its keys and would hide their
    // order. Three frames of 1/60 s make the time 0.05, and the scene is -1 as none was loaded.
    const std::string line = rig.out.str();
    EXPECT_EQ(line,
              R"({"frame":3,"time":0.05,"scene":-1,"state":null,"level":null,"handScore":12.5,"carried":null,)"
              R"("coins":null,"atmCollectedMoney":null,"multiply":null,"player":null,"uiInput":true,"shopOpen":false})"
              "\n");
}

TEST(AutomationProtocol, FeaturesAddAndReplaceCommands) {
    AutomationTestRig rig;
    std::vector<std::string> got;
    // The arguments do not include the command's own name: `bot on` arrives with size 1 and a[0]
    // "on", a bare `bot` with size 0.
    rig.protocol.registerCommand("bot", [&](const CommandArgs& a) {
        got.push_back(a.size() == 1 ? a[0] : "?");
        return a.size() == 1 ? CommandResult::ok() : CommandResult::fail("usage: bot on|off");
    });
    EXPECT_EQ(rig.run("bot on\nbot\n"), 1);
    EXPECT_EQ(got, (std::vector<std::string>{"on", "?"}));
    // The text passed to fail becomes the reply's error, and the protocol adds the line number;
    // the successful first line left no reply.
    EXPECT_EQ(rig.replies(), (std::vector<json>{{{"error", "usage: bot on|off"}, {"line", 2}}}));

    // Registering a name a second time replaces its handler; the old one would have added "off" to
    // the list.
    rig.protocol.registerCommand("bot", [&](const CommandArgs&) {
        got.push_back("replaced");
        return CommandResult::ok();
    });
    rig.run("bot off\n");
    EXPECT_EQ(got.back(), "replaced");
}

TEST(AutomationProtocol, FramesAndWaitAdvanceTheGameClock) {
    struct Case {
        std::string script;
        uint64_t frames;
    };
    // A frame is 1/60 s, so `wait 0.5` runs 30 frames. A part of a frame counts as a whole one:
    // 0.01 s is 0.6 of a frame and runs 1. In the last case 2 + 6 frames make 8.
    const Case cases[] = {
        {"frames 0", 0}, {"frames 1", 1}, {"frames 30", 30}, {"wait 0", 0},
        {"wait 0.5", 30}, {"wait 1", 60}, {"wait 0.01", 1}, {"frames 2\nwait 0.1", 8},
    };
    for (const Case& c : cases) {
        // A new rig for each case, since the expected counts are measured from frame 0.
        AutomationTestRig rig;
        EXPECT_EQ(rig.run(c.script + "\n"), 0) << c.script;
        EXPECT_EQ(Time().frameCount(), c.frames) << c.script;
    }
}

TEST(AutomationProtocol, WaitCountsRealSecondsSoAPausedGameCannotHangAScript) {
    AutomationTestRig rig;
    // With a time scale of 0 the game's own time stands still; a wait measured by it would not
    // end.
    Time().setTimeScale(0);
    EXPECT_EQ(rig.run("wait 0.5\n"), 0);
    EXPECT_EQ(Time().frameCount(), 30u);
    EXPECT_EQ(rig.run("frames -1\nframes\nwait -2\nwait soon\n"), 1);
    // A negative count, no count, a negative time and a word: one error for each line.
    EXPECT_EQ(rig.replies().size(), 4u);
}

TEST(AutomationProtocol, PressMoveReleaseReachThePointerOnTheNextFrame) {
    AutomationTestRig rig;
    // The probe is created before the script runs, so it sees the pointer from the first frame on.
    auto& probe = GameObject::create("probe").addComponent<PointerProbe>();
    EXPECT_EQ(rig.run("press 0.25 0.5\n"
                      "frames 1\n"
                      "move 0.5 0.75\n"
                      "frames 1\n"
                      "release\n"
                      "frames 1\n"
                      "press 0 0\n"
                      "release 1 1\n"
                      "frames 1\n"),
              0);
    // The fractions are of the 1080 x 1920 screen: 0.25 and 0.5 give 270 and 960. A release
    // without a position stays where the pointer was last. In the last frame press and release
    // arrive together, at the place of the release, so a quick tap is not lost.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"270,960 pressed held", "540,1440 held", "540,1440 released",
                                                    "1080,1920 pressed released"}));
    // Fractions only: pixels or a missing Y are refused.
    EXPECT_EQ(rig.run("press 540 960\nmove 0.5\nrelease 2 0\npress -0.1 0.5\n"), 1);
    // Pixels, a move without its Y, an X of 2 and an X of -0.1 make four refusals.
    EXPECT_EQ(rig.replies().size(), 4u);
}

TEST(AutomationProtocol, TapClicksThroughTheDispatcherAndRefusesWhatAPlayerCouldNotTap) {
    AutomationTestRig rig;
    int clicks = 0, coverClicks = 0;
    // The rectangles are x, y, width and height in canvas units, with y counted up from the bottom
    // edge.
    rig.button("PlayButton", {100, 100, 200, 100}, &clicks);
    rig.button("Locked", {100, 300, 200, 100}, nullptr).interactable = false;
    rig.button("Hidden", {100, 500, 200, 100}, nullptr).gameObject().setActive(false);
    // This object has a place on the screen but no button, which is what the refusal for 'Label'
    // needs.
    AutomationTestRig::place(GameObject::create("Label"), {100, 700, 200, 100});
    rig.button("Covered", {100, 900, 200, 100}, nullptr);
    // Spans 0 to 500 across and 850 to 1150 up, so it contains the centre of 'Covered' at 200,
    // 950. It is created later and therefore lies on top.
    rig.button("Cover", {0, 850, 500, 300}, &coverClicks);
    rig.button("Below", {100, -300, 200, 100}, nullptr);  // off the bottom of the window
    GameObject& dispatcher = GameObject::create("EventSystem");
    // The reference is kept because the test switches the dispatcher off at the end.
    auto& ui = dispatcher.addComponent<UiInputDispatcher>();

    EXPECT_EQ(rig.run("tap PlayButton\n"), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Time().frameCount(), 2u);  // one frame pressed, one released

    struct Refusal {
        std::string script;
        std::string error;
    };
    // 'Below' has its centre at y -300 + 50 = -250 from the bottom, which is 1920 + 250 = 2170
    // from the top, the way the message counts. The last script presses to the right of all the
    // buttons and releases afterwards, so the pointer is not left held.
    const Refusal refusals[] = {
        {"tap Nobody", "tap: no object named 'Nobody'"},
        {"tap Hidden", "tap: 'Hidden' is hidden"},
        {"tap Label", "tap: 'Label' is not a button"},
        {"tap Locked", "tap: 'Locked' is not interactable"},
        {"tap Covered", "tap: 'Covered' is under 'Cover', which would take the press"},
        {"tap Below", "tap: 'Below' lies outside the window (its centre at 200, 2170 of 1080 x 1920)"},
        {"press 0.9 0.9\nframes 1\ntap PlayButton\nrelease\nframes 1", "tap: the pointer is held; release it first"},
    };
    for (const Refusal& r : refusals) {
        EXPECT_EQ(rig.run(r.script + "\n"), 1) << r.script;
        auto replies = rig.replies();
        // One reply for each script: in the last one just the tap fails, while its press, frames
        // and release are accepted.
        ASSERT_EQ(replies.size(), 1u) << r.script;
        EXPECT_EQ(replies[0]["error"], r.error);
    }
    EXPECT_EQ(coverClicks, 0);  // a refused tap presses nothing

    // With the dispatcher off a tap could not reach a button, so the command reports it and the
    // count of clicks stays at 1.
    ui.setEnabled(false);
    rig.run("tap PlayButton\n");
    EXPECT_EQ(rig.replies()[0]["error"], "tap: UI input is off");
    EXPECT_EQ(clicks, 1);
}

TEST(AutomationProtocol, ObjectDescribesNameActivityTextInteractablePositionSpriteAndValue) {
    AutomationTestRig rig;
    Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");  // the font texts are measured with
    GameObject& label = GameObject::create("handscoreText");
    label.addComponent<TextLabel>().text = "1.5K";
    label.transform().setPosition({1, 2.5f, -3});
    rig.button("NextLevelButton", {0, 0, 10, 10}, nullptr).interactable = false;
    // The child is active itself and its parent is not; its reply must say inactive. The space in
    // its name is why the script quotes it.
    GameObject& panel = GameObject::create("levelCompletePanel");
    GameObject::create("inner panel", &panel.transform());
    panel.setActive(false);
    GameObject::create("stageInds0").addComponent<Image>().sprite = "ui/stage-done.png";
    // 0.25 has an exact float form, so the reply can be compared for equality below.
    GameObject::create("progressionSlider").addComponent<Slider>().setValue(0.25f);

    rig.run("object handscoreText\nobject NextLevelButton\nobject \"inner panel\"\nobject ghost\n"
            "object stageInds0\nobject progressionSlider\n");
    // In the documented key order; a world label in front of the (default) camera has a screen box.
    const std::string first = rig.out.str().substr(0, rig.out.str().find('\n'));
    ASSERT_NE(first.find(",\"screen\":["), std::string::npos) << first;
    // Only the part before "screen" is compared as text, since the box depends on the font's
    // measures and on the camera.
    EXPECT_EQ(first.substr(0, first.find(",\"screen\":[")),
              R"({"name":"handscoreText","active":true,"text":"1.5K","position":[1.0,2.5,-3.0])");
    auto r = rig.replies();
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[1]["interactable"], false);
    // A key that does not apply is left out of the reply, not set to null: this button has no
    // label.
    EXPECT_FALSE(r[1].contains("text"));
    EXPECT_EQ(r[2]["active"], false);  // shown only when its parents are
    EXPECT_EQ(r[3]["error"], "object: no object named 'ghost'");
    EXPECT_EQ(r[4]["sprite"], "ui/stage-done.png");
    EXPECT_EQ(r[5]["value"], 0.25);
}

// Window pixels, origin top-left: a control's rect at the screen's scale, a world label
// projected through the camera (one straight ahead sits in the middle), and `layout` lists what
// shows, bottom-most first: not what is faded out, hidden, or under a solid image.
TEST(AutomationProtocol, ScreenRectanglesAndTheLayoutOfWhatShows) {
    AutomationTestRig rig;
    Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
    Input().setScreenSize(540, 960);  // half the reference canvas
    rig.button("Play", {100, 100, 200, 100}, nullptr);
    GameObject& faded = GameObject::create("faded");
    AutomationTestRig::place(faded, {0, 0, 50, 50});
    // With an alpha of 0 the image draws nothing, so `layout` must leave it out although the
    // object is active.
    faded.addComponent<Image>().color.a = 0.0f;
    GameObject& covered = GameObject::create("covered");
    // Covers 400 to 700 across and 400 to 500 up, wholly inside the sheet's 300 to 900 and 300 to
    // 700. The sheet is created after it and hides it.
    AutomationTestRig::place(covered, {400, 400, 300, 100});
    covered.addComponent<TextLabel>().text = "UNDER";
    GameObject& sheet = GameObject::create("sheet");
    AutomationTestRig::place(sheet, {300, 300, 600, 400});
    sheet.addComponent<Image>();
    GameObject& camera = GameObject::create("camera");
    // The tag is set along with the component, so that this camera can be found by it.
    camera.setTag(Camera::kTag);
    camera.addComponent<Camera>();
    GameObject& tag = GameObject::create("tag");
    // Straight ahead of the camera, which stays at the origin, so the label's box must be centred
    // at 270, 480 in the 540 x 960 window.
    tag.transform().setPosition({0, 0, 10});
    tag.addComponent<TextLabel>().text = "42";

    rig.run("object Play\nobject tag\nlayout\n");
    auto r = rig.replies();
    ASSERT_EQ(r.size(), 3u);
    // Halved and counted from the top: x runs from 100 / 2 = 50 to 300 / 2 = 150, y from (1920 -
    // 200) / 2 = 860 to (1920 - 100) / 2 = 910.
    EXPECT_EQ(r[0]["screen"], json::parse("[50.0, 860.0, 150.0, 910.0]"));
    const json& box = r[1]["screen"];
    EXPECT_NEAR((box[0].get<double>() + box[2].get<double>()) / 2, 270.0, 0.5);
    EXPECT_NEAR((box[1].get<double>() + box[3].get<double>()) / 2, 480.0, 0.5);
    EXPECT_LT(box[0].get<double>(), box[2].get<double>());
    std::vector<std::string> shown;
    for (const json& e : r[2]) shown.push_back(e["name"].get<std::string>() + " " + e["kind"].get<std::string>());
    // The world label lies below the canvas and comes first; the controls follow in the order they
    // were created. The faded image and the covered text are absent.
    EXPECT_EQ(shown, (std::vector<std::string>{"tag text", "Play button", "sheet image"}));
    EXPECT_EQ(r[2][0]["world"], true);
    // The sheet is reported as solid, which is the reason the text beneath it is not listed.
    EXPECT_EQ(r[2][2]["opaque"], true);
}

TEST(AutomationProtocol, PrefSetprefClearprefsRoundTrip) {
    AutomationTestRig rig;
    EXPECT_EQ(rig.run("setpref int level 7\n"
                      "setpref float PlayerSensivity 0.1\n"
                      "setpref string CurrencyOrder \"a b,c\"\n"
                      "frames 1\n"
                      "pref level\npref PlayerSensivity\npref CurrencyOrder\npref nothing\n"
                      "clearprefs\n"
                      "pref level\n"),
              0);
    auto r = rig.replies();
    // Five `pref` commands, five replies; the setpref lines and clearprefs print nothing.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], (json{{"key", "level"}, {"type", "int"}, {"value", 7}}));
    // The float must be printed as 0.1; widened to a double without care it would read
    // 0.10000000149011612.
    EXPECT_EQ(r[1].dump(), R"({"key":"PlayerSensivity","type":"float","value":0.1})");
    EXPECT_EQ(r[2]["value"], "a b,c");
    // An unknown key is an answer and not an error: type "none" with a null value, so the run's
    // status stays 0.
    EXPECT_EQ(r[3], (json{{"key", "nothing"}, {"type", "none"}, {"value", nullptr}}));
    EXPECT_EQ(r[4]["type"], "none");

    EXPECT_EQ(rig.run("setpref int level 2.5\nsetpref int level 4294967296\nsetpref float x nan\n"
                      "setpref bool x 1\nsetpref int level\n"),
              1);
    // Refused are a fraction for an int, 2^32, which does not fit one, a float that is not a
    // number, an unknown type and a line without a value.
    EXPECT_EQ(rig.replies().size(), 5u);
    // The store was cleared by the first script, so this shows that the refused lines stored
    // nothing.
    EXPECT_FALSE(Prefs().hasKey("level"));
}

TEST(AutomationProtocol, EventsHapticsAndLogPrintWhatHappenedAndDrainIt) {
    AutomationTestRig rig;
    // The records are made by direct calls, as game code makes them, and read back through
    // commands.
    Services& s = Sdks();
    s.analytics.levelStarted(3);
    s.analytics.customEvent("rw_SkinClaim_Tapped", 3, std::string("ch_banker"));
    s.attribution.trackEvent("abc123", "abc123");
    s.haptics.pulse(HapticKind::Soft);
    s.haptics.pulse(HapticKind::Success);
    Log().warning("End Of Level Count");

    rig.run("events\nhaptics\nlog\nevents\nhaptics\nlog\n");
    auto r = rig.replies();
    ASSERT_EQ(r.size(), 6u);
    // The three kinds of record share one shape, and what a kind does not have is null: a level
    // start has no name, an attribution event no level. dump() prints the keys in alphabetical
    // order.
    EXPECT_EQ(r[0].dump(),
              R"([{"data":null,"kind":"level_start","level":3,"name":null},)"
              R"({"data":"ch_banker","kind":"custom","level":3,"name":"rw_SkinClaim_Tapped"},)"
              R"({"data":null,"kind":"attribution","level":null,"name":"abc123"}])");
    EXPECT_EQ(r[1], json({"soft", "success"}));
    EXPECT_EQ(r[2], json::parse(R"([{"level":"warning","text":"End Of Level Count"}])"));
    // The first read of each list empties it, so the second gives an empty array and not null.
    for (int i = 3; i < 6; ++i) EXPECT_EQ(r[i], json::array());
}

TEST(AutomationProtocol, RemoteValuesAreTypedByTheirTextAndLoadNotifies) {
    AutomationTestRig rig;
    AnalyticsSdk& a = Sdks().analytics;
    int loaded = 0;
    // Registered before the script runs, so it counts each notification the script causes.
    a.onRemoteConfigLoaded.push_back([&] { ++loaded; });
    EXPECT_EQ(rig.run("remote Interval 30\nremote Speed 2.5\nremote Order \"b,a\"\nremote load\n"), 0);
    EXPECT_EQ(a.getInt("Interval", 0), 30);
    EXPECT_EQ(a.getFloat("Speed", 0), 2.5f);
    // The getter does not convert: asked for an int, a value stored as 2.5 gives the caller's
    // fallback.
    EXPECT_EQ(a.getInt("Speed", -1), -1);  // a float stays a float
    EXPECT_EQ(a.getString("Order", ""), "b,a");
    // Setting a value does not notify; `remote load` does, once for the three values before it.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(rig.run("remote\nremote a b c\n"), 1);
}

TEST(AutomationProtocol, AdCommandsReachTheAdNetworkHooksOrFailWithoutOne) {
    AutomationTestRig rig;
    EXPECT_EQ(rig.run("ad init\nad rewarded finished\nad interstitial ready\n"), 1);
    // Until the hooks are set, each `ad` command must fail and not call an empty function.
    for (const json& r : rig.replies()) EXPECT_EQ(r["error"], "ad: no ad network");

    std::vector<std::string> calls;
    AdTestHooks& hooks = rig.protocol.adHooks();
    hooks.initialize = [&] { calls.push_back("init"); };
    // The answer is recorded as its enum number, 0 to 3 for finished, skipped, failed and
    // unavailable; reordering RewardedAnswer changes the expected list.
    hooks.rewarded = [&](RewardedAnswer a) { calls.push_back("rewarded " + std::to_string(static_cast<int>(a))); };
    hooks.interstitialReady = [&](bool ready) { calls.push_back(ready ? "ready" : "notready"); };
    rig.run("ad init\nad rewarded finished\nad rewarded skipped\nad rewarded failed\nad rewarded unavailable\n"
            "ad interstitial ready\nad interstitial notready\nad rewarded maybe\nad banner\n");
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "rewarded 0", "rewarded 1", "rewarded 2", "rewarded 3", "ready",
                                               "notready"}));
    EXPECT_EQ(rig.replies().size(), 2u);  // the two bad ones
}

TEST(AutomationProtocol, ScenesFocusClockAndQuit) {
    AutomationTestRig rig;
    int builds = 0;
    Scenes().registerScene(0, "Start", [] {});
    // Counts how often the scene is built, which is how `load` and `reload` are told apart from
    // commands that do nothing.
    Scenes().registerScene(1, "Game", [&] { ++builds; });
    Scenes().loadSceneNow(0);

    EXPECT_EQ(rig.run("load 1\nstate\nreload\nclock -3600\nload 2\nload one\nclock -3.2e9\n"), 1);
    auto r = rig.replies();
    // The `state` reply and three errors: scene 2, a scene number that is a word, and the refused
    // clock step. The good load, reload and clock lines are silent.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0]["scene"], 1);  // loaded before the next command
    EXPECT_EQ(r[1]["error"], "load: no scene 2 in the build (2 scenes)");
    // Once for `load 1` and once for `reload`.
    EXPECT_EQ(builds, 2);
    // More than a century back in all is refused, and the clock stays where it was.
    EXPECT_EQ(r[3]["error"],
              "clock: -3.2e9 s would take the clock more than 100 years from real time (it is -3600.0 s off now)");
    // Steps add up: -3600 and -3.2e9 together pass a century, which is about 3.16e9 s. The refused
    // step must not be applied in part.
    EXPECT_DOUBLE_EQ(Sdks().clock.offsetSeconds(), -3600);

    // Leaves an unsaved change in the store, so the flush on losing focus has something to write.
    Prefs().setInt("level", 5);
    rig.run("focus false\nquit\nstate\n");
    EXPECT_FALSE(Prefs().dirty());  // focus loss flushed
    EXPECT_TRUE(rig.engine.get().quitRequested());
    EXPECT_EQ(rig.replies().size(), 0u);  // nothing runs after quit
}
