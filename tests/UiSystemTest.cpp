/*
 * Checks which control receives a touch and what is left of that touch for game code, then how the
 * canvas maps to screens of different shapes. Input is queued and takes effect when the next
 * engine frame runs, so each test queues, steps and then reads click counters. A Steering
 * behaviour stands for the game side: its counters show whether the UI claimed a touch or let it
 * through. The canvas tests compare scale, size and corner positions with hand-worked numbers.
 */
#include <gtest/gtest.h>

#include "AutomationTestRig.h"
#include "platform/GameObject.h"
#include "platform/PointerInput.h"
#include "platform/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInputDispatcher.h"

using namespace ts;

namespace {

// Steering's view of the pointer: counts what game code would act on.
struct Steering : Behaviour {
    int presses = 0, heldFrames = 0, releases = 0;
    void onUpdate() override {
        const PointerInput& in = Input();
        // The pointer queries are added as 0 or 1, so each total is a number of frames in which
        // the state was true.
        presses += in.pressedThisFrame();
        heldFrames += in.held();
        releases += in.releasedThisFrame();
    }
};

class UiSystemTest : public ::testing::Test {
protected:
    AutomationTestRig rig;

    // A finger down at a canvas point for `holdFrames` frames, then up.
    void tapAt(glm::vec2 canvasPoint, int holdFrames = 1) {
        // The point is in canvas units and is converted for the current screen, because queued
        // input uses screen pixels.
        Input().queuePress(Canvas::current().toScreen(canvasPoint));
        for (int i = 0; i < holdFrames; ++i) rig.engine.frame(1.0f / 60);
        Input().queueRelease();
        // The release gets a frame of its own, so a tap takes `holdFrames` + 1 frames in all.
        rig.engine.frame(1.0f / 60);
    }
    GameObject& image(const std::string& name, glm::vec4 rect, bool raycast, Transform* parent = nullptr) {
        GameObject& go = GameObject::create(name, parent);
        AutomationTestRig::place(go, rect);
        go.addComponent<Image>().raycastTarget = raycast;
        return go;
    }
};

}  // namespace

TEST_F(UiSystemTest, LaterSiblingsAndChildrenAreOnTopOfWhatCameBefore) {
    int first = 0, second = 0, child = 0, parentClicks = 0;
    Button& parent = rig.button("panel", {0, 0, 600, 600}, &parentClicks);
    // Child rectangles are relative to their parent. The panel sits at the origin, so here the
    // numbers are also canvas positions; `first` covers 100 to 400 and `second` 200 to 500 on both
    // axes.
    rig.button("first", {100, 100, 300, 300}, &first, &parent.transform());
    Button& second_ = rig.button("second", {200, 200, 300, 300}, &second, &parent.transform());
    rig.button("child", {0, 0, 50, 50}, &child, &second_.transform());  // canvas (200..250, 200..250)

    tapAt({150, 150});  // only `first` (and the panel beneath)
    tapAt({300, 300});  // first and second overlap: the later sibling wins
    tapAt({220, 220});  // inside second's child
    tapAt({550, 50});   // only the panel
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(child, 1);
    // All four taps lie inside the panel, yet only the last counts for it: a click taken by a
    // child button is not passed on to a parent button as well.
    EXPECT_EQ(parentClicks, 1);
}

TEST_F(UiSystemTest, RaycastImagesBlockWhatIsBeneathAndPlainImagesLetPressesThrough) {
    int clicks = 0;
    auto& steering = GameObject::create("steering").addComponent<Steering>();
    rig.button("PlayButton", {0, 0, 400, 400}, &clicks);
    image("decal", {0, 0, 200, 200}, false);
    // This image has no button above it in the hierarchy, so it takes the press and nothing is
    // clicked. The button beneath covers the same point but is not its parent.
    image("overlay", {200, 200, 200, 200}, true);

    tapAt({100, 100});  // through the decal
    EXPECT_EQ(clicks, 1);
    tapAt({300, 300});  // the overlay takes the press: no click, and no steering either
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(steering.presses, 0);
    tapAt({900, 1500});  // nothing there: the game's
    EXPECT_EQ(steering.presses, 1);
}

TEST_F(UiSystemTest, PressOnAButtonsIconGoesToTheButton) {
    int clicks = 0;
    Button& b = rig.button("StackButton", {100, 100, 400, 200}, &clicks);
    // The icon covers 110 to 160 on both axes, so the tap at 130 lands on it first. Although it is
    // a raycast target, the press is handed up to the button that contains it.
    image("icon", {10, 10, 50, 50}, true, &b.transform());
    tapAt({130, 130});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiSystemTest, NonInteractableButtonSwallowsThePressWithoutClicking) {
    int below = 0, locked = 0;
    auto& steering = GameObject::create("steering").addComponent<Steering>();
    rig.button("below", {0, 0, 400, 400}, &below);
    // This button is created after `below` with the same rectangle, so it is on top. Being locked
    // must not make it transparent: neither the button under it nor the steering may get the
    // press.
    Button& b = rig.button("GetCoinButtonAD", {0, 0, 400, 400}, &locked);
    b.interactable = false;
    tapAt({200, 200});
    EXPECT_EQ(below + locked, 0);
    EXPECT_FALSE(b.pressed);
    EXPECT_EQ(steering.presses, 0);
    b.interactable = true;
    tapAt({200, 200});
    EXPECT_EQ(locked, 1);
}

TEST_F(UiSystemTest, ReleaseAwayFromThePressedButtonDoesNotClick) {
    int clicks = 0;
    Button& b = rig.button("NextLevelButton", {0, 0, 400, 400}, &clicks);
    Input().queuePress({200, 200});
    rig.engine.frame(1.0f / 60);
    EXPECT_TRUE(b.pressed);  // the pressed look while the finger is down
    // Move and release are queued for the same frame, and their order matters: the finger has to
    // be away from the button when the release is handled.
    Input().queueMove({800, 800});
    Input().queueRelease();
    rig.engine.frame(1.0f / 60);
    EXPECT_FALSE(b.pressed);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiSystemTest, HiddenParentTakesItsButtonsOutOfReach) {
    int clicks = 0;
    auto& steering = GameObject::create("steering").addComponent<Steering>();
    GameObject& panel = image("levelCompletePanel", {0, 0, 1080, 1920}, true);
    rig.button("ClaimButton", {100, 100, 300, 300}, &clicks, &panel.transform());
    // Hiding the parent alone must be enough. The button's own active flag is not touched, and the
    // press falls through to steering.
    panel.setActive(false);
    tapAt({200, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(steering.presses, 1);  // nothing of the UI is there now
    panel.setActive(true);
    tapAt({200, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiSystemTest, DisabledDispatcherStopsEveryControlAndPressesGoToTheGame) {
    int clicks = 0;
    auto& steering = GameObject::create("steering").addComponent<Steering>();
    rig.button("PlayButton", {0, 0, 400, 400}, &clicks);
    EXPECT_TRUE(UiSystem::inputEnabled(Scenes()));  // no dispatcher in the scene: on

    GameObject& eventSystem = GameObject::create("EventSystem");
    auto& dispatcher = eventSystem.addComponent<UiInputDispatcher>();
    // With the dispatcher off, the button no longer claims the touch, so the same tap that would
    // click it reaches steering.
    dispatcher.setEnabled(false);
    tapAt({200, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(steering.presses, 1);

    dispatcher.setEnabled(true);
    eventSystem.setActive(false);  // an inactive dispatcher is off too
    EXPECT_FALSE(UiSystem::inputEnabled(Scenes()));
    eventSystem.setActive(true);
    tapAt({200, 200});
    EXPECT_EQ(clicks, 1);

    // Switched off while held (a rewarded video starting): the release does not click.
    Input().queuePress({200, 200});
    // This frame lets the button take the press while input is still on. The release then arrives
    // with the dispatcher off, so the count stays at the 1 from the earlier tap.
    rig.engine.frame(1.0f / 60);
    dispatcher.setEnabled(false);
    Input().queueRelease();
    rig.engine.frame(1.0f / 60);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiSystemTest, PressClaimedByTheUiIsInvisibleToSteeringUntilAfterItsRelease) {
    int clicks = 0;
    auto& steering = GameObject::create("steering").addComponent<Steering>();
    rig.button("PlayButton", {0, 0, 1080, 400}, &clicks);
    tapAt({500, 200}, 5);
    EXPECT_EQ(clicks, 1);
    // The sum covers the whole touch, five held frames and the release frame. Steering must not
    // see the end of a touch whose beginning was hidden from it.
    EXPECT_EQ(steering.presses + steering.heldFrames + steering.releases, 0);
    tapAt({500, 1000}, 5);  // a drag on the open track steers
    EXPECT_EQ(steering.presses, 1);
    // The frame of the press counts as held and the frame of the release does not, so five frames
    // down give exactly 5.
    EXPECT_EQ(steering.heldFrames, 5);
    EXPECT_EQ(steering.releases, 1);
}

TEST(Canvas, ScalesToFitAndStretchesTheLongAxisToTheScreenEdges) {
    struct Case {
        int w, h;
        float scale;
        glm::vec2 size;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f, {1080, 1920}},         // the reference
        {540, 960, 0.5f, {1080, 1920}},           // same shape, smaller
        {1170, 2532, 1.0833333f, {1080, 2337.2307f}},  // tall phone: more canvas above and below
        {1920, 1080, 0.5625f, {3413.3333f, 1920}},     // landscape desktop: wider canvas
        {1080, 1080, 0.5625f, {1920, 1920}},
        {0, 0, 1.0f / 1920, {1920, 1920}},  // minimised: counts as one pixel, no division by zero
    };
    for (const Case& c : cases) {
        // The scale is the smaller of width / 1080 and height / 1920, and the size is the screen
        // divided by it. For 1170 x 2532 the ratios are 1.0833 and 1.3188, so the canvas stays
        // 1080 wide and grows to 2532 / 1.0833 = 2337.23 high.
        const Canvas canvas(c.w, c.h);
        EXPECT_NEAR(canvas.scale(), c.scale, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas.size().x, c.size.x, 1e-2) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas.size().y, c.size.y, 1e-2) << c.w << "x" << c.h;
        // The canvas's top-right corner is the screen's.
        const glm::vec2 corner = canvas.toScreen(canvas.size());
        // A zero width or height counts as one pixel, so the expected corner is clamped in the
        // same way.
        EXPECT_NEAR(corner.x, std::max(c.w, 1), 1e-2);
        EXPECT_NEAR(corner.y, std::max(c.h, 1), 1e-2);
        const glm::vec2 back = canvas.toCanvas(canvas.toScreen({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, 456, 1e-3);
    }
}

TEST(Canvas, ControlsAnchoredToACornerFollowTheRealScreenEdge) {
    AutomationTestRig rig;
    Input().setScreenSize(1170, 2532);
    GameObject& go = GameObject::create("settingsButton");
    auto& r = go.addComponent<UiRect>();
    r.anchorMin = r.anchorMax = r.pivot = {1, 1};  // top-right
    // With anchor and pivot both in the top-right corner, this offset is the gap between that
    // corner of the control and the canvas edge: 20 units inwards on each axis. On this screen the
    // control spans x 960 to 1060.
    r.anchoredPosition = {-20, -20};
    r.sizeDelta = {100, 100};
    const UiRect::Rect rect = r.canvasRect();
    const Canvas canvas = Canvas::current();
    EXPECT_NEAR(rect.x + rect.w, canvas.size().x - 20, 1e-3);
    EXPECT_NEAR(rect.y + rect.h, canvas.size().y - 20, 1e-3);
    const glm::vec2 topRight = canvas.toScreen({rect.x + rect.w + 20, rect.y + rect.h + 20});
    EXPECT_NEAR(topRight.x, 1170, 1e-2);
    EXPECT_NEAR(topRight.y, 2532, 1e-2);
}

TEST_F(UiSystemTest, AButtonThatFiresOnPressActsAtOnceAndTheSameTouchGoesOnSteering) {
    int clicks = 0;
    auto& steering = GameObject::create("steering").addComponent<Steering>();
    int clicksAtFirstFrame = -1;
    struct Probe : Behaviour {
        int* clicks;
        int* seen;
        void onUpdate() override {
            // The first press frame is recorded once; -1 means nothing has been recorded. Both
            // pointers have no default, so they must be set before the first frame runs.
            if (*seen < 0 && Input().pressedThisFrame()) *seen = *clicks;
        }
    };
    auto& probe = GameObject::create("probe").addComponent<Probe>();
    probe.clicks = &clicks;
    probe.seen = &clicksAtFirstFrame;
    rig.button("FirstTap", {0, 0, 1080, 1920}, &clicks).firesOnPress = true;
    tapAt({540, 960}, 5);
    // Five held frames and a release follow the press, and the count is still 1: a button that
    // fires on press does not click again on release.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clicksAtFirstFrame, 1) << "the run starts before the game sees the press";
    EXPECT_EQ(steering.presses, 1);
    EXPECT_EQ(steering.heldFrames, 5);
    EXPECT_EQ(steering.releases, 1);
}
