// The desktop window: it opens and draws where there is a display (run under xvfb-run), and
// says where to play instead where there is none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/Engine.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/render/ImageFile.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

using namespace ts;

TEST(DesktopWindow, DrawsFramesAndWritesTheLastOneWhenAsked) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    Engine engine;
    GameObject& go = GameObject::create("panel");
    auto& r = go.addComponent<UiRect>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0.5f};
    r.sizeDelta = {0, 0};
    go.addComponent<Image>().color = {1, 0, 0, 1};
    DesktopOptions o;
    o.width = 180;
    o.height = 320;
    o.maxFrames = 3;
    o.screenshotPath = ::testing::TempDir() + "/window-shot.png";
    int rendered = 0;
    o.afterRender = [&](int w, int h) {
        ++rendered;
        EXPECT_EQ(engine.input().screenWidth(), w);
        EXPECT_EQ(engine.input().screenHeight(), h);
    };
    if (runDesktopWindow(engine, o) != 0) GTEST_SKIP() << "the display offers no GLES 3 window";
    EXPECT_EQ(rendered, 3);
    EXPECT_EQ(engine.time().frameCount(), 3u);
    Pixels shot;
    std::string error;
    ASSERT_TRUE(loadPng(o.screenshotPath, 4, shot, error)) << error;
    const uint8_t* low = shot.at(shot.width / 2, shot.height / 4);  // the red lower half
    const uint8_t* high = shot.at(shot.width / 2, shot.height * 3 / 4);
    EXPECT_GT(low[0], 200);
    EXPECT_LT(low[1], 60);
    EXPECT_GT(high[2], low[2] + 100);  // sky above
}

TEST(DesktopWindow, WithoutADisplaySaysSoAndPointsToTheWebVersion) {
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Engine engine;
    const int rc = runDesktopWindow(engine, {});
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
    EXPECT_EQ(rc, 1);
    bool pointed = false;
    for (const LogLine& l : engine.log().take()) pointed = pointed || l.text.find("./play --web") != std::string::npos;
    EXPECT_TRUE(pointed);
}
