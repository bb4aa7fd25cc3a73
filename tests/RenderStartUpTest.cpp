// The renderer at start-up: what it prepares while the splash is up (the game scene's first
// frame after it builds nothing, warming up leaves no mark in any picture, and portraits are
// all in once the warm-up is hurried), an icon asked for before the atlas is drawn shows at
// once, and behind a screen-covering image the world is left undrawn. Offscreen (EGL surfaceless, Mesa's software renderer); skipped when the
// machine has no EGL device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "TestEngine.h"
#include "platform/DebugLog.h"
#include "platform/SceneManager.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/render/RenderWarmUp.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRegistry.h"
#include "platform/render/PortraitRegistry.h"
#include "platform/render/TexturePatterns.h"
#include "platform/services/TestAdNetwork.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "scenes/GameScenes.h"
#include "services/ServiceSettings.h"
#include "platform/services/Services.h"

using namespace ts;

namespace {

constexpr int kW = 360, kH = 640;
constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<OffscreenRenderer> offscreenOrSkip() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    std::string error;
    auto offscreen = OffscreenRenderer::create(kW, kH, error);
    if (!offscreen) ADD_FAILURE() << "no EGL device: " << error;
    return offscreen;
}

// A square image of `sprite` over the middle of the screen, large enough that the centre
// pixel is the picture's own.
GameObject& centreImage(const char* name, const char* sprite) {
    GameObject& go = GameObject::create(name);
    go.addComponent<UiRect>().sizeDelta = {600.0f, 600.0f};
    go.addComponent<Image>().sprite = sprite;
    return go;
}

bool haveEgl() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    std::string error;
    return OffscreenRenderer::create(8, 8, error) != nullptr;
}

// The app's start with the test network's default start-up, every frame drawn; the stats of
// the first frame that draws the game scene.
RenderStats firstGameFrame(bool throughTheStartScene) {
    TestEngine engine;
    Log().setEcho(false);
    Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
    ServiceSettings::use({});
    auto network = std::make_unique<TestAdNetwork>();
    network->attach(engine);
    Sdks().ads = std::move(network);
    registerGameScenes(engine);
    Scenes().loadSceneNow(throughTheStartScene ? 0 : 1);
    auto offscreen = offscreenOrSkip();
    if (!offscreen) return {};
    for (int i = 0; i < 120; ++i) {
        engine.frame(kFrame);
        offscreen->render(engine);
        if (Scenes().activeSceneIndex() == 1) return offscreen->renderer().stats();
    }
    ADD_FAILURE() << "no game scene within two seconds";
    return {};
}

// A portrait of a red box under the default sky, by `name`.
void addRedBoxPortrait(const std::string& name) {
    ModelDef box;
    box.parts.push_back(ModelPart{});
    box.parts[0].size = glm::vec3(0.5f);
    box.parts[0].color = {0.9f, 0.1f, 0.1f, 1.0f};
    ModelRegistry::add(name + "-model", box);
    PortraitDef portrait;
    portrait.pieces.push_back({name + "-model"});
    portrait.eye = {0, 0, -3};
    portrait.target = glm::vec3(0.0f);
    PortraitRegistry::add(name, portrait);
}

}  // namespace

TEST(RenderStartUp, TheGameScenesFirstFrameAfterTheSplashBuildsNoMeshAndLoadsNoTexture) {
    if (!haveEgl()) GTEST_SKIP() << "no EGL device for offscreen rendering";
    const RenderStats prepared = firstGameFrame(true);
    EXPECT_EQ(prepared.meshUploads, 0);
    EXPECT_EQ(prepared.textureUploads, 0);
    // Straight into the game scene, the same frame has it all to do.
    const RenderStats cold = firstGameFrame(false);
    EXPECT_GT(cold.meshUploads, 0);
    EXPECT_GT(cold.textureUploads, 0);
}

TEST(RenderStartUp, WarmingUpLeavesNoMarkInThePicture) {
    if (!haveEgl()) GTEST_SKIP() << "no EGL device for offscreen rendering";
    TestEngine engine;
    Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
    addRedBoxPortrait("icon:no-mark");  // drawn into its own target, the frame's left as it was
    // A lit box and a see-through panel over it: the picture the warm-up must leave as it is.
    GameObject& box = GameObject::create("box");
    box.transform().setPosition({0.0f, 0.0f, 2.0f});
    box.addComponent<MeshRenderer>().material().color = {0.9f, 0.3f, 0.2f, 1.0f};
    GameObject& panel = GameObject::create("panel");
    auto& r = panel.addComponent<UiRect>();
    r.sizeDelta = {400.0f, 200.0f};
    panel.addComponent<Image>().color = {0.2f, 0.4f, 0.9f, 0.6f};
    auto plain = offscreenOrSkip();
    ASSERT_TRUE(plain);
    engine.frame(kFrame);
    plain->render(engine);
    const Pixels picture = plain->read();

    // A second renderer, its target fresh, draws the same engine frame (nothing moves) while
    // its warm-up works through everything there is.
    auto warming = offscreenOrSkip();
    ASSERT_TRUE(warming);
    WarmUp().ask(ModelRegistry::names(), patternNames());
    for (int pass = 0; pass < 40 && WarmUp().namesLeft(); ++pass) {
        warming->render(engine);
        ASSERT_EQ(warming->read().data, picture.data) << "pass " << pass;
    }
    EXPECT_FALSE(WarmUp().namesLeft());
    // Hurried, the rest (the portrait at least) goes into one frame, which still shows nothing of it.
    WarmUp().hurry();
    warming->render(engine);
    EXPECT_EQ(warming->read().data, picture.data);
}

// Portraits come last in the warm-up, a few a frame; once it is hurried (the game scene is
// being built) all are in before the frame that could show one.
TEST(RenderStartUp, AHurriedWarmUpDrawsEveryPortraitBeforeTheNextFrameShowsIt) {
    if (!haveEgl()) GTEST_SKIP() << "no EGL device for offscreen rendering";
    TestEngine engine;
    Log().setEcho(false);
    Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
    addRedBoxPortrait("icon:hurried");
    GameObject& icon = centreImage("icon", "icon:hurried");
    // Without a warm-up the portrait is drawn before the first frame: the picture to match.
    auto atOnce = offscreenOrSkip();
    ASSERT_TRUE(atOnce);
    engine.frame(kFrame);
    atOnce->render(engine);
    const Pixels picture = atOnce->read();
    const uint8_t* centre = picture.at(kW / 2, kH / 2);
    ASSERT_GT(centre[0], centre[1] + 80) << "the red box in the middle of the portrait";

    auto warming = offscreenOrSkip();
    ASSERT_TRUE(warming);
    icon.setActive(false);
    WarmUp().ask(ModelRegistry::names(), patternNames());
    warming->render(engine);
    WarmUp().hurry();
    icon.setActive(true);
    warming->render(engine);
    EXPECT_EQ(warming->read().data, picture.data);
    for (const LogLine& l : Log().take()) EXPECT_EQ(l.text.find("icon:hurried"), std::string::npos) << l.text;
}

TEST(RenderStartUp, AnIconAskedForBeforeTheAtlasIsDrawnShowsAtOnce) {
    if (!haveEgl()) GTEST_SKIP() << "no EGL device for offscreen rendering";
    TestEngine engine;
    centreImage("coin", "coin");
    auto offscreen = offscreenOrSkip();
    ASSERT_TRUE(offscreen);
    engine.frame(kFrame);
    offscreen->render(engine);
    const Pixels shot = offscreen->read();
    const uint8_t* centre = shot.at(kW / 2, kH / 2);
    // The coin's gold face, not the sky behind a cell still clear.
    EXPECT_GT(centre[0], 200);
    EXPECT_GT(centre[1], 150);
    EXPECT_LT(centre[2], 120);
}

// A plain opaque image over the whole screen hides the world, which is then not drawn; one
// that lets any of it show does not.
TEST(RenderStartUp, BehindAScreenCoveringImageTheWorldIsNotDrawn) {
    if (!haveEgl()) GTEST_SKIP() << "no EGL device for offscreen rendering";
    const glm::vec4 kCover{0.1f, 0.6f, 0.3f, 1.0f};
    const struct {
        const char* name;
        glm::vec2 inset;  // canvas units short of each edge
        float alpha, corner;
        bool hides;
    } kCases[] = {
        {"plain, edge to edge", {0.0f, 0.0f}, 1.0f, 0.0f, true},
        {"see-through", {0.0f, 0.0f}, 0.9f, 0.0f, false},
        {"rounded corners", {0.0f, 0.0f}, 1.0f, 40.0f, false},
        {"short of the sides", {4.0f, 0.0f}, 1.0f, 0.0f, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TestEngine engine;
        GameObject& box = GameObject::create("box");
        box.transform().setPosition({0.0f, 0.0f, 2.0f});
        box.addComponent<MeshRenderer>();
        GameObject& cover = GameObject::create("cover");
        auto& r = cover.addComponent<UiRect>();
        r.anchorMin = glm::vec2(0.0f);
        r.anchorMax = glm::vec2(1.0f);
        r.sizeDelta = -2.0f * c.inset;
        auto& image = cover.addComponent<Image>();
        image.color = glm::vec4(glm::vec3(kCover), c.alpha);
        image.cornerRadius = c.corner;
        auto offscreen = offscreenOrSkip();
        ASSERT_TRUE(offscreen);
        engine.frame(kFrame);
        offscreen->render(engine);
        const Pixels shot = offscreen->read();
        EXPECT_EQ(offscreen->renderer().stats().meshInstances == 0, c.hides);
        if (!c.hides) continue;
        for (int y = 0; y < kH; y += 7)
            for (int x = 0; x < kW; x += 7) {
                const uint8_t* p = shot.at(x, y);
                ASSERT_EQ(glm::ivec3(p[0], p[1], p[2]), glm::ivec3(glm::round(glm::vec3(kCover) * 255.0f)))
                    << x << ", " << y;
            }
    }
}
