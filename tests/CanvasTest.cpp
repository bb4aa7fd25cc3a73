// The UI canvas mapping shared by drawing and input.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

using namespace ts;

TEST(Canvas, ScalesUniformlySoTheReferenceAlwaysFits) {
    struct Case {
        int w, h;
        float scale, width, height;
    };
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
    EXPECT_EQ(Canvas(540, 960).toCanvas({270, 480}), glm::vec2(540, 960));
}

TEST(Canvas, TopAnchoredRectsFollowTheTopOfATallScreen) {
    Engine engine;
    engine.input().setScreenSize(1170, 2532);
    GameObject& go = GameObject::create("bar");
    auto& r = go.addComponent<UiRect>();
    r.anchorMin = r.anchorMax = {0.5f, 1.0f};
    r.pivot = {0.5f, 1.0f};
    r.sizeDelta = {200, 100};
    const UiRect::Rect rect = r.canvasRect();
    EXPECT_NEAR(rect.y + rect.h, Canvas(1170, 2532).size().y, 0.01f);
    EXPECT_NEAR(rect.x + rect.w * 0.5f, 540.0f, 0.01f);
}
