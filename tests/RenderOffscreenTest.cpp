// Pictures of small scenes rendered offscreen (EGL surfaceless, Mesa's software renderer),
// checked where each thing must show. Skipped when the machine has no EGL device.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestEngine.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/PointerInput.h"
#include "platform/Resources.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ImageFile.h"
#include "platform/render/ModelRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PortraitRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

using namespace ts;

namespace {

// Scenes are built by hand, stepped by one engine frame, drawn offscreen and then judged by colour
// at chosen pixels. The fixture gives its tests a camera and a sun, and shot() is the usual path
// from scene to picture. UI positions are written in canvas units and go through toPixels() before
// rgb() or count() looks at the picture. Checks mostly compare colours with a margin instead of
// naming exact values, while some read the renderer's statistics or the log. The PNG test at the
// end stands outside the fixture and goes through a file.
constexpr int kW = 360, kH = 640;

// Turns the 0 to 255 bytes of one pixel into 0 to 1 colours. Row 0 is the bottom of the picture,
// so a larger y is higher on the screen, as on the canvas.
glm::vec3 rgb(const Pixels& p, int x, int y) {
    const uint8_t* c = p.at(x, y);
    return glm::vec3(c[0], c[1], c[2]) / 255.0f;
}
// The weights add up to 1, so white gives 1 and a grey keeps its own value. Green counts most: the
// button face {0.15, 0.65, 0.3} comes to about 0.46.
float luma(glm::vec3 c) { return glm::dot(c, glm::vec3(0.3f, 0.59f, 0.11f)); }

// A half-open box: x0 and y0 are inside, x1 and y1 are just past the end, so the area is simply
// width times height.
struct PixelBox {
    int x0, y0, x1, y1;
};

// Skipping in SetUp() keeps the test body from running, so tests may use offscreen, camera and
// light without checking them for null.
class RenderOffscreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before the first EGL call of the renderer, because Mesa reads it when it
        // picks a driver.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        // The path is joined from string literals at compile time, so the tests find the content
        // whatever directory they are started from.
        Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
        std::string error;
        offscreen = OffscreenRenderer::create(kW, kH, error);
        if (!offscreen) GTEST_SKIP() << "no EGL device for offscreen rendering: " << error;
        GameObject& cam = GameObject::create("Main Camera");
        cam.setTag("MainCamera");
        // Looking 12 degrees down from a height of 1.6, the view's centre line meets z = 0 at
        // about 1.6 - 5 * tan(12) = 0.54. An object standing near the origin therefore fills the
        // middle of the picture.
        cam.transform().setPosition({0, 1.6f, -5});
        cam.transform().setEulerAngles({12, 0, 0});
        camera = &cam.addComponent<Camera>();
        GameObject& sun = GameObject::create("Sun");
        sun.transform().setEulerAngles({50, -30, 0});
        light = &sun.addComponent<DirectionalLight>();
    }

    // Moves the engine on by a sixtieth of a second before drawing, so changes made to components
    // since the last shot go through a frame first. Tests that need the same engine frame drawn
    // twice call render() themselves.
    Pixels shot() {
        engine.frame(1.0f / 60);
        offscreen->render(engine);
        return offscreen->read();
    }

    // Returns the renderer so that a test can go on to change its material, transform or blend
    // shape. The model name matters for MeshShape::Model; boxes leave it empty.
    MeshRenderer& add(MeshShape shape, glm::vec3 pos, glm::vec3 scale, glm::vec4 color, const char* model = "") {
        GameObject& go = GameObject::create("mesh");
        go.transform().setPosition(pos);
        go.transform().setLocalScale(scale);
        auto& mr = go.addComponent<MeshRenderer>();
        mr.shape = shape;
        mr.model = model;
        mr.material().color = color;
        return mr;
    }

    // A UI rect anchored at the bottom-left corner, in canvas units.
    GameObject& uiRect(glm::vec2 pos, glm::vec2 size, Transform* parent = nullptr) {
        GameObject& go = GameObject::create("ui", parent);
        auto& r = go.addComponent<UiRect>();
        // Without a parent, pos is the rect's lower left corner from the screen's corner, which is
        // what toPixels() assumes. With a parent, it is the offset between the two centres, so {0,
        // 0} with the parent's size covers the parent exactly.
        r.anchorMin = r.anchorMax = parent ? glm::vec2(0.5f) : glm::vec2(0.0f);
        r.pivot = parent ? glm::vec2(0.5f) : glm::vec2(0.0f);
        r.anchoredPosition = pos;
        r.sizeDelta = size;
        return go;
    }
    // Holds only for rects made without a parent. The casts cut fractions off, so an edge can lie
    // up to a pixel inside the true one, and samples are taken a little way in from it.
    static PixelBox toPixels(glm::vec2 pos, glm::vec2 size) {
        const float s = Canvas(kW, kH).scale();
        return {static_cast<int>(pos.x * s), static_cast<int>(pos.y * s), static_cast<int>((pos.x + size.x) * s),
                static_cast<int>((pos.y + size.y) * s)};
    }
    // The predicate is a plain function pointer, so only lambdas without captures fit. Nothing is
    // clipped here: the box must lie within the picture.
    static int count(const Pixels& p, PixelBox b, bool (*pred)(glm::vec3)) {
        int n = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) n += pred(rgb(p, x, y));
        return n;
    }

    // Declared before the renderer, so it is destroyed after it. The camera and light pointers
    // below refer to components of objects in this engine and own nothing.
    TestEngine engine;
    std::unique_ptr<OffscreenRenderer> offscreen;
    Camera* camera = nullptr;
    DirectionalLight* light = nullptr;
};

}  // namespace

TEST_F(RenderOffscreen, LitBoxTextLabelAndButtonShowWhereTheyStand) {
    add(MeshShape::Box, {0, 0.5f, 0}, glm::vec3(1.4f), {0.9f, 0.35f, 0.2f, 1}).transform().setEulerAngles({0, 35, 0});

    const glm::vec2 labelPos{140, 1500}, labelSize{800, 200};
    GameObject& title = uiRect(labelPos, labelSize);
    title.addComponent<Image>().color = {1, 1, 1, 1};
    auto& text = title.addComponent<TextLabel>();
    text.text = "TALLSTACK 42";
    text.fontSize = 110;
    text.color = {0.1f, 0.1f, 0.15f, 1};

    const glm::vec2 buttonPos{240, 200}, buttonSize{600, 200};
    GameObject& button = uiRect(buttonPos, buttonSize);
    auto& face = button.addComponent<Image>();
    face.color = {0.15f, 0.65f, 0.3f, 1};
    face.cornerRadius = 40;
    button.addComponent<Button>();
    // The caption is a child with the button's own size, centred on it, so the text is laid out
    // over the whole face.
    auto& caption = uiRect({0, 0}, buttonSize, &button.transform()).addComponent<TextLabel>();
    caption.text = "PLAY";
    caption.fontSize = 110;

    // Kept for the rest of the test: the label and button checks further down read this picture,
    // not the one taken after the sun is turned off.
    const Pixels lit = shot();
    // Sky: the gradient deepens toward the zenith.
    const glm::vec3 zenith = rgb(lit, kW / 2, kH - 2), horizon = rgb(lit, kW / 2, kH / 2 + 60);
    EXPECT_GT(zenith.b - zenith.r, horizon.b - horizon.r + 0.05f);

    // The box in the middle of the view: its own colour, not the sky's, and brighter with the sun.
    const glm::vec3 box = rgb(lit, kW / 2, kH / 2 - 40);
    // The box is orange, with red well above green and blue. Checking the order of the channels
    // instead of their values lets shading darken it without failing the test.
    EXPECT_GT(box.r, box.g + 0.15f);
    EXPECT_GT(box.r, box.b + 0.15f);
    light->intensity = 0.0f;
    const glm::vec3 unlit = rgb(shot(), kW / 2, kH / 2 - 40);
    EXPECT_GT(luma(box), luma(unlit) + 0.08f);

    // Text: dark glyph pixels on the white label, but not a filled block.
    const PixelBox lb = toPixels(labelPos, labelSize);
    const int labelArea = (lb.x1 - lb.x0) * (lb.y1 - lb.y0);
    const int ink = count(lit, lb, [](glm::vec3 c) { return luma(c) < 0.4f; });
    // Ink must cover between a twentieth and a half of the label. Less would mean missing text,
    // more a solid block in place of glyphs.
    EXPECT_GT(ink, labelArea / 20);
    EXPECT_LT(ink, labelArea / 2);
    EXPECT_GT(luma(rgb(lit, lb.x0 + 3, lb.y0 + 3)), 0.9f);  // background corner stays white

    // Button: a green face with lighter caption pixels on it, rounded corners left clear.
    const PixelBox bb = toPixels(buttonPos, buttonSize);
    // The face has a luma of about 0.46 before any shading, far below 0.85, so what is counted
    // here is the caption.
    const int bright = count(lit, bb, [](glm::vec3 c) { return luma(c) > 0.85f; });
    const int green = count(lit, bb, [](glm::vec3 c) { return c.g > c.r + 0.25f && c.g > c.b + 0.2f; });
    EXPECT_GT(bright, (bb.x1 - bb.x0) * (bb.y1 - bb.y0) / 25);
    EXPECT_GT(green, (bb.x1 - bb.x0) * (bb.y1 - bb.y0) / 3);
    // One sample sits right at the upper left corner, where the rounding cuts the face away. The
    // other is 12 pixels in from the left edge at half height, clear of both the rounding and the
    // caption.
    const glm::vec3 corner = rgb(lit, bb.x0 + 1, bb.y1 - 2), faceColour = rgb(lit, bb.x0 + 12, (bb.y0 + bb.y1) / 2);
    EXPECT_FALSE(corner.g > corner.r + 0.25f) << "the corner is rounded off";
    EXPECT_GT(faceColour.g, faceColour.r + 0.25f);
}

TEST_F(RenderOffscreen, LabelsShrinkToTheirRectButAPointRectKeepsTheFontSize) {
    // With sky and fog black, any bright pixel in the picture has to come from a label.
    camera->skyTop = camera->skyHorizon = camera->fogColor = glm::vec3(0.0f);
    auto label = [&](glm::vec2 pos, glm::vec2 size) {
        auto& t = uiRect(pos, size).addComponent<TextLabel>();
        t.text = "WWWWWWWW";
        t.fontSize = 100;
    };
    label({40, 1400}, {300, 120});  // far too narrow: shrinks inside it
    label({540, 700}, {0, 0});      // no size: drawn at full size around the point
    const Pixels p = shot();
    auto lit = [](glm::vec3 c) { return luma(c) > 0.5f; };
    EXPECT_GT(count(p, toPixels({40, 1400}, {300, 120}), lit), 50);
    // The searched box begins at x = 340, exactly where the narrow label ends (40 + 300), and
    // reaches above and below its height.
    EXPECT_EQ(count(p, toPixels({340, 1300}, {700, 300}), lit), 0) << "nothing spills to the right";
    const PixelBox wide = toPixels({0, 650}, {1080, 100});
    // Looks at 60 pixel strips at both ends of the band around the point label. The counts are
    // added, so ink in either strip is enough.
    EXPECT_GT(count(p, {wide.x0, wide.y0, wide.x0 + 60, wide.y1}, lit) + count(p, {wide.x1 - 60, wide.y0, wide.x1, wide.y1}, lit), 0)
        << "the full-size line reaches past the middle third on either side";
}

TEST_F(RenderOffscreen, ButtonsLookPressedAndDisabled) {
    GameObject& go = uiRect({240, 800}, {600, 300});
    go.addComponent<Image>().color = {0.2f, 0.6f, 1.0f, 1};
    auto& b = go.addComponent<Button>();
    const PixelBox r = toPixels({240, 800}, {600, 300});
    // Forty pixels left of the centre, still well inside the face and away from its edges. The
    // same pixel is read in all three states.
    const int x = (r.x0 + r.x1) / 2 - 40, y = (r.y0 + r.y1) / 2;
    const glm::vec3 normal = rgb(shot(), x, y);
    // The state is set directly on the component, without a pointer event, and cleared again
    // before disabling so that the third shot shows the disabled look alone.
    b.pressed = true;
    const glm::vec3 pressed = rgb(shot(), x, y);
    b.pressed = false;
    b.interactable = false;
    const glm::vec3 disabled = rgb(shot(), x, y);
    EXPECT_LT(luma(pressed), luma(normal) - 0.05f);
    EXPECT_LT(disabled.b, normal.b - 0.1f);
    // Measures the distance between the two colours, so a disabled button cannot pass by merely
    // looking like a pressed one.
    EXPECT_GT(glm::length(disabled - pressed), 0.05f);
}

TEST_F(RenderOffscreen, ImagesRoundTheirCornersAndFillHorizontallyAndRadially) {
    auto image = [&](glm::vec2 pos, FillMethod fill, float amount, float radius) -> PixelBox {
        auto& i = uiRect(pos, {300, 300}).addComponent<Image>();
        i.color = {1, 0.1f, 0.1f, 1};
        i.fillMethod = fill;
        i.fillAmount = amount;
        i.cornerRadius = radius;
        return toPixels(pos, {300, 300});
    };
    // A radius of 150 on a 300 unit square makes a circle. The corner sample at 4% lies about 195
    // units from the centre, outside it.
    const PixelBox rounded = image({60, 1200}, FillMethod::None, 1, 150);
    const PixelBox half = image({400, 1200}, FillMethod::Horizontal, 0.5f, 0);
    const PixelBox quarter = image({740, 1200}, FillMethod::Radial, 0.25f, 0);
    // A blue background keeps the red() test honest: its red of 0.1 is far below the 0.8 asked
    // for, so unfilled parts cannot count as image.
    camera->skyTop = camera->skyHorizon = camera->fogColor = glm::vec3(0.1f, 0.2f, 0.9f);
    const Pixels p = shot();
    auto red = [&](int x, int y) { const glm::vec3 c = rgb(p, x, y); return c.r > 0.8f && c.b < 0.4f; };
    // Fractions run from the box's lower left corner, so (0.75, 0.75) is the upper right quarter,
    // the first one a clockwise fill from the top covers.
    auto at = [](const PixelBox& b, float fx, float fy) {
        return std::pair<int, int>{b.x0 + static_cast<int>((b.x1 - b.x0) * fx), b.y0 + static_cast<int>((b.y1 - b.y0) * fy)};
    };
    auto check = [&](const PixelBox& b, float fx, float fy, bool want, const char* what) {
        const auto [x, y] = at(b, fx, fy);
        EXPECT_EQ(red(x, y), want) << what;
    };
    check(rounded, 0.5f, 0.5f, true, "round image centre");
    check(rounded, 0.04f, 0.04f, false, "round image corner");
    check(half, 0.25f, 0.5f, true, "filled half");
    check(half, 0.75f, 0.5f, false, "empty half");
    check(quarter, 0.75f, 0.75f, true, "radial: first quarter clockwise from the top");
    check(quarter, 0.25f, 0.25f, false, "radial: third quarter");
    check(quarter, 0.75f, 0.25f, false, "radial: second quarter");
}

TEST_F(RenderOffscreen, FiveHundredObjectsDrawInAFewDozenCalls) {
    const char* models[] = {"bill", "goldbar", "gem", "coin"};
    for (int i = 0; i < 500; ++i) {
        // Ten columns and fifty rows going away from the camera; i / 10 must stay an integer
        // division to give the row. For i = 37 that is column 7, row 3, so x = 1.5 and z = 4.1,
        // and 37 % 5 = 2 picks the gem.
        const glm::vec3 pos((i % 10 - 4.5f) * 0.6f, 0.2f, 2.0f + (i / 10) * 0.7f);
        if (i % 5 == 4) add(MeshShape::Box, pos, glm::vec3(0.3f), {0.8f, 0.3f, 0.9f, 1});
        else add(MeshShape::Model, pos, glm::vec3(2), glm::vec4(1), models[i % 5]);
    }
    shot();
    const RenderStats& s = offscreen->renderer().stats();
    // Both limits are needed: the first shows that nothing was left out, the second that objects
    // sharing a mesh are drawn together and not one by one.
    EXPECT_GE(s.meshInstances, 500);
    EXPECT_LE(s.drawCalls, 30);
}

TEST_F(RenderOffscreen, AtmBulgeWidensItsSilhouette) {
    MeshRenderer& atm = add(MeshShape::Model, {0, 0, 0}, glm::vec3(1.2f), glm::vec4(1), "atm");
    camera->skyTop = camera->skyHorizon = camera->fogColor = glm::vec3(0.0f, 0.0f, 1.0f);
    auto covered = [&] {
        const Pixels p = shot();
        // Counts what is not pure blue sky. Since the ATM is the only mesh, the number is the area
        // of its silhouette.
        return count(p, {0, 0, kW, kH}, [](glm::vec3 c) { return c.b < 0.9f || c.r > 0.1f; });
    };
    const int flat = covered();
    atm.blendShapeWeight = 100;
    const int swollen = covered();
    // Asks for more than 5% growth: a flat count of 1000 needs at least 1051.
    EXPECT_GT(swollen, flat + flat / 20);
}

TEST_F(RenderOffscreen, WorldLabelsDrawInTheSceneFacingTheCamera) {
    camera->skyTop = camera->skyHorizon = camera->fogColor = glm::vec3(0.0f);
    GameObject& go = GameObject::create("label");
    go.transform().setPosition({0, 1.2f, 0});
    // There is no UiRect on this object, so the label is placed by its transform in the world
    // instead of on the canvas.
    auto& t = go.addComponent<TextLabel>();
    t.text = "88";
    t.fontSize = 150;
    t.align = TextAlign::Left;
    const Pixels p = shot();
    // Left-aligned from the object's origin: the glyphs lie right of the screen centre.
    const int right = count(p, {kW / 2, 0, kW, kH}, [](glm::vec3 c) { return luma(c) > 0.8f; });
    // The object and the camera share x = 0, so the text starts at the centre column. Four pixels
    // beside it are left out to allow for soft glyph edges.
    const int left = count(p, {0, 0, kW / 2 - 4, kH}, [](glm::vec3 c) { return luma(c) > 0.8f; });
    EXPECT_GT(right, 500);
    EXPECT_EQ(left, 0);
}

TEST_F(RenderOffscreen, ParticleBurstsPlayOutOncePerEngineFrame) {
    GameObject& fx = GameObject::create("fx");
    auto& ps = fx.addComponent<ParticleSystem>();
    ps.burstCount = 20;
    ps.lifetime = 0.5f;
    ps.play();
    // One on the canvas too: it bursts over the UI from the rect's centre.
    auto& stars = uiRect({500, 900}, {80, 80}).addComponent<ParticleSystem>();
    stars.burstCount = 10;
    stars.color = {1, 0, 0, 1};
    stars.play();
    const Pixels p = shot();
    EXPECT_EQ(offscreen->renderer().liveParticles(), 30u);
    EXPECT_EQ(offscreen->renderer().stats().particles, 30);
    // The stars' rect has its centre at (540, 940), and this box reaches 200 units from there to
    // each side.
    const PixelBox around = toPixels({340, 740}, {400, 400});
    EXPECT_GT(count(p, around, [](glm::vec3 c) { return c.r > 0.7f && c.g < 0.3f && c.b < 0.3f; }), 10);
    offscreen->render(engine);  // same engine frame: nothing new, nothing aged
    EXPECT_EQ(offscreen->renderer().liveParticles(), 30u);
    // Fifty frames are about 0.83 seconds, longer than the 0.5 second lifetime set above.
    for (int i = 0; i < 50; ++i) shot();
    EXPECT_EQ(offscreen->renderer().liveParticles(), 0u);
}

// Offscreen, pictures are drawn only when asked for: a burst emitted a second before the
// picture is over by then (drawn as new, it would sit gathered at its origin), and one
// emitted a moment before it is still in flight.
TEST_F(RenderOffscreen, ABurstEmittedLongBeforeThePictureIsOverAndARecentOneStillFlies) {
    GameObject& fx = GameObject::create("fx");
    fx.transform().setPosition({0, 1, 0});
    auto& ps = fx.addComponent<ParticleSystem>();
    ps.burstCount = 20;
    ps.lifetime = 0.5f;
    auto& stars = uiRect({500, 900}, {80, 80}).addComponent<ParticleSystem>();
    stars.burstCount = 10;
    ps.play();
    stars.play();
    // Runs the engine for a second without drawing, so the renderer first hears of both bursts
    // when they are already over.
    for (int i = 0; i < 60; ++i) engine.frame(1.0f / 60);
    shot();
    EXPECT_EQ(offscreen->renderer().liveParticles(), 0u);

    ps.play();
    // Nine frames here and the one in shot() make ten, about 0.17 of the 0.5 seconds. Only this
    // burst is played again, so 20 particles are expected and not 30.
    for (int i = 0; i < 9; ++i) engine.frame(1.0f / 60);
    shot();
    EXPECT_EQ(offscreen->renderer().liveParticles(), 20u);
}

TEST_F(RenderOffscreen, SamePictureOnEveryRun) {
    add(MeshShape::Model, {0, 0, 0}, glm::vec3(1), {0.3f, 0.6f, 1, 1}, "character");
    const Pixels a = shot();
    std::string error;
    auto second = OffscreenRenderer::create(kW, kH, error);
    ASSERT_TRUE(second) << error;
    // Draws without stepping the engine, so both renderers see the same moment and the pictures
    // can be compared byte for byte.
    second->render(engine);
    EXPECT_EQ(a.data, second->read().data);
}

TEST_F(RenderOffscreen, UnknownModelsAndTexturesAreLoggedOnceAndDrawnPlain) {
    MeshRenderer& m = add(MeshShape::Model, {0, 0.5f, 0}, glm::vec3(1), glm::vec4(1), "dragon");
    m.material().texture = "Textures/missing.png";
    // Clears out what was logged so far, so that the counts below cover these two shots only. The
    // second shot is there to catch a message repeated per frame.
    Log().take();
    shot();
    shot();
    int model = 0, texture = 0;
    for (const LogLine& l : Log().take()) {
        model += l.text.find("'dragon'") != std::string::npos;
        texture += l.text.find("Textures/missing.png") != std::string::npos;
    }
    EXPECT_EQ(model, 1);
    EXPECT_EQ(texture, 1);
    // The unknown model must still count as a drawn instance instead of being dropped.
    EXPECT_GE(offscreen->renderer().stats().meshInstances, 1);
}

TEST_F(RenderOffscreen, PortraitsAreDrawnOnceIntoTheImagesThatShowThem) {
    // Registers a half-unit cube under the given model name and points the same portrait name at
    // it. A second call thus replaces the portrait while the image's sprite stays unchanged.
    auto redraw = [](const char* model, glm::vec4 color) {
        ModelDef def;
        def.parts.push_back(ModelPart{});
        def.parts[0].size = glm::vec3(0.5f);
        def.parts[0].color = color;
        ModelRegistry::add(model, def);
        PortraitDef portrait;
        portrait.pieces.push_back({model});
        portrait.eye = {0, 0, -3};
        portrait.target = glm::vec3(0.0f);
        PortraitRegistry::add("icon:test-portrait", portrait);
    };
    redraw("test-portrait-red", {0.9f, 0.1f, 0.1f, 1});
    const glm::vec2 pos{300, 600}, size{480, 480};
    uiRect(pos, size).addComponent<Image>().sprite = "icon:test-portrait";
    const PixelBox box = toPixels(pos, size);
    const int cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;

    Pixels p = shot();
    // Copied as a number before the next shot replaces the statistics. The first frame's calls
    // include drawing the portrait itself, so the following frame must need fewer.
    const int firstCalls = offscreen->renderer().stats().drawCalls;
    // The model in the middle of the picture, the portrait's own sky at its corners.
    const glm::vec3 middle = rgb(p, cx, cy), corner = rgb(p, box.x0 + 4, box.y1 - 4);
    EXPECT_GT(middle.r, middle.g + 0.3f);
    EXPECT_GT(corner.b, corner.r + 0.1f);
    shot();
    EXPECT_LT(offscreen->renderer().stats().drawCalls, firstCalls) << "drawn with the first frame only";
    for (const LogLine& l : Log().take()) EXPECT_EQ(l.text.find("icon:test-portrait"), std::string::npos) << l.text;

    // Registered anew, it is drawn anew.
    redraw("test-portrait-green", {0.1f, 0.8f, 0.1f, 1});
    p = shot();
    EXPECT_GT(rgb(p, cx, cy).g, rgb(p, cx, cy).r + 0.3f);
}

TEST(RenderOffscreenPng, WritesAReadablePng) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    TestEngine engine;
    const std::string path = ::testing::TempDir() + "/offscreen-shot.png";
    std::string error;
    // Only an error that mentions EGL counts as a machine without a device and skips the test;
    // anything else fails it.
    if (!renderOffscreenPng(engine, path, 64, 96, &error)) {
        if (error.find("EGL") != std::string::npos) GTEST_SKIP() << error;
        FAIL() << error;
    }
    Pixels back;
    ASSERT_TRUE(loadPng(path, 4, back, error)) << error;
    EXPECT_EQ(back.width, 64);
    EXPECT_EQ(back.height, 96);
    // Rendering to a file also gives the engine the picture's size as its screen size, so pointer
    // positions and layout match the picture.
    EXPECT_EQ(Input().screenWidth(), 64);
}
