// The desktop window: it opens and draws where there is a display (run under xvfb-run), and
// says where to play instead where there is none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TestEngine.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/PointerInput.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/ImageFile.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

using namespace ts;

TEST(DesktopWindow, DrawsFramesAndWritesTheLastOneWhenAsked) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    TestEngine engine;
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
        EXPECT_EQ(Input().screenWidth(), w);
        EXPECT_EQ(Input().screenHeight(), h);
    };
    if (runDesktopWindow(engine, o) != 0) GTEST_SKIP() << "the display offers no GLES 3 window";
    EXPECT_EQ(rendered, 3);
    EXPECT_EQ(Time().frameCount(), 3u);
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
    TestEngine engine;
    const int rc = runDesktopWindow(engine, {});
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
    EXPECT_EQ(rc, 1);
    const std::vector<LogLine> lines = Log().take();
    ASSERT_EQ(lines.size(), 1u);  // GLFW's reason is in it, not a line of its own
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find("./play --web"), std::string::npos) << lines[0].text;
}

// Multisampling is left off where the GL draws on the CPU; a graphics card keeps it.
TEST(DesktopWindow, SoftwareRenderersAreToldFromGraphicsCards) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},  // LLVM alone is no sign
        // Phones, as their browsers name them.
        {"Adreno (TM) 650", false},
        {"Mali-G78", false},
        {"Apple GPU", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSoftwareRenderer(c.renderer), c.software) << (c.renderer ? c.renderer : "(null)");
}
