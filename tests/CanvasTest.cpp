// The UI canvas mapping shared by drawing and input.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/SceneManager.h"
#include "platform/GameObject.h"
#include "platform/PointerInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

using namespace ts;

TEST(Canvas, ScalesUniformlySoTheReferenceAlwaysFits) {
    struct Case {
        int w, h;
        float scale, width, height;
    };
    // The scale is the smaller of width / 1080 and height / 1920, and the canvas is the screen
    // divided by it. For 1920x1080 that is min(1.78, 0.5625) = 0.5625, giving 3413.3 by 1920.
    const Case cases[] = {
        {1080, 1920, 1.0f, 1080, 1920},
        {540, 960, 0.5f, 1080, 1920},
        {1170, 2532, 1170.0f / 1080, 1080, 2532 * 1080.0f / 1170},  // taller phone: more height
        {1920, 1080, 1080.0f / 1920, 1920 * 1920.0f / 1080, 1920},  // landscape: more width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Canvas canvas(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas.scale(), c.scale);
        EXPECT_NEAR(canvas.size().x, c.width, 0.01f);
        EXPECT_NEAR(canvas.size().y, c.height, 0.01f);
    }
    // Pixels are divided by the scale of 0.5, so (270, 480) becomes (540, 960).
    EXPECT_EQ(Canvas(540, 960).toCanvas({270, 480}), glm::vec2(540, 960));
}

TEST(Canvas, TopAnchoredRectsFollowTheTopOfATallScreen) {
    TestEngine engine;
    Input().setScreenSize(1170, 2532);
    GameObject& go = GameObject::create("bar");
    auto& r = go.addComponent<UiRect>();
    r.anchorMin = r.anchorMax = {0.5f, 1.0f};
    r.pivot = {0.5f, 1.0f};
    r.sizeDelta = {200, 100};
    const UiRect::Rect rect = r.canvasRect();
    EXPECT_NEAR(rect.y + rect.h, Canvas(1170, 2532).size().y, 0.01f);
    EXPECT_NEAR(rect.x + rect.w * 0.5f, 540.0f, 0.01f);
}

TEST(Canvas, AScaledRectShowsItsChildrenAtItsSizeAboutItsPivotAndTakesPressesThere) {
    TestEngine engine;
    // A group at the centre, shown three times its size: its children keep their own units.
    GameObject& group = GameObject::create("group");
    auto& g = group.addComponent<UiRect>();
    g.sizeDelta = {0, 0};
    g.scale = 3.0f;
    GameObject& child = GameObject::create("child", &group.transform());
    auto& c = child.addComponent<UiRect>();
    c.anchoredPosition = {30, -10};
    c.sizeDelta = {20, 10};
    GameObject& inner = GameObject::create("inner", &child.transform());
    auto& i = inner.addComponent<UiRect>();
    i.anchorMin = i.anchorMax = i.pivot = {0, 0};
    i.anchoredPosition = {2, 1};
    i.sizeDelta = {4, 4};

    const UiRect::Rect r = c.canvasRect();
    EXPECT_NEAR(r.center().x, 540.0f + 90.0f, 1e-3f);
    EXPECT_NEAR(r.center().y, 960.0f - 30.0f, 1e-3f);
    EXPECT_NEAR(r.w, 60.0f, 1e-3f);
    EXPECT_NEAR(r.h, 30.0f, 1e-3f);
    const UiRect::Rect in = i.canvasRect();
    EXPECT_NEAR(in.x, r.x + 6.0f, 1e-3f);
    EXPECT_NEAR(in.y, r.y + 3.0f, 1e-3f);
    EXPECT_NEAR(in.w, 12.0f, 1e-3f);
    EXPECT_FLOAT_EQ(i.canvasScale(), 3.0f);
    child.addComponent<Button>();
    UiSystem ui;
    EXPECT_NE(ui.hitTest(Scenes(), {540.0f + 115.0f, 960.0f - 30.0f}).button, nullptr);  // drawn there
    EXPECT_EQ(ui.hitTest(Scenes(), {540.0f + 45.0f, 960.0f - 10.0f}).button, nullptr);   // unscaled spot

    // A scaled rect grows about its own pivot too, and the scales of the parents multiply.
    c.scale = 2.0f;
    EXPECT_NEAR(c.canvasRect().center().x, 630.0f, 1e-3f);
    EXPECT_NEAR(c.canvasRect().w, 120.0f, 1e-3f);
    EXPECT_FLOAT_EQ(i.canvasScale(), 6.0f);
}

// A rect marked onTop, with all under it, comes after every other root's subtree in the draw
// order, and so takes the presses over it first; unmarked, it is back in its creation place.
TEST(Canvas, ARectOnTopIsDrawnAndPressedAfterEveryOtherRoot) {
    TestEngine engine;
    auto root = [](const char* name) -> UiRect& {
        GameObject& go = GameObject::create(name);
        auto& r = go.addComponent<UiRect>();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
        go.addComponent<Button>();
        return r;
    };
    UiRect& wallet = root("wallet");
    GameObject::create("coins", &wallet.transform()).addComponent<UiRect>();
    root("panel");
    auto names = [&engine] {
        std::vector<UiRect*> order;
        collectUiDrawOrder(Scenes(), order);
        std::string s;
        for (const UiRect* r : order) s += r->gameObject().name() + " ";
        return s;
    };
    UiSystem ui;
    EXPECT_EQ(names(), "wallet coins panel ");
    EXPECT_EQ(ui.hitTest(Scenes(), {540, 960}).button->gameObject().name(), "panel");
    wallet.onTop = true;
    EXPECT_EQ(names(), "panel wallet coins ");
    EXPECT_EQ(ui.hitTest(Scenes(), {540, 960}).button->gameObject().name(), "wallet");
}
