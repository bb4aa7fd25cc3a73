// A picture that would come out the same is not drawn again (the window and the page keep
// showing the last one), and every change on screen draws one. Offscreen (EGL surfaceless,
// Mesa's software renderer); skipped when the machine has no EGL device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "TestEngine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

using namespace ts;

namespace {

// Checks when renderIfChanged() draws and when it reports that nothing was needed. For a small
// scene, one picture is drawn, a few still frames must leave it alone, and a single change must
// then bring a different one. Afterwards an empty scene shows that a new target size alone is
// reason enough to draw.
constexpr float kFrame = 1.0f / 60.0f;

// Returns null when no renderer can be made and drops the error text, so the caller has to check
// before using it.
std::unique_ptr<OffscreenRenderer> offscreen(int w, int h) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    std::string error;
    return OffscreenRenderer::create(w, h, error);
}

}  // namespace

TEST(RenderSkip, AnUnchangedPictureIsNotDrawnAgainAndEveryChangeIs) {
    auto target = offscreen(120, 200);
    if (!target) GTEST_SKIP() << "no EGL device for offscreen rendering";
    struct Case {
        const char* what;
        // Makes one change and nothing else, so a failure under its trace name points to the kind
        // of change that went unnoticed.
        std::function<void(GameObject& box, TextLabel& label)> change;
    };
    const Case cases[] = {
        {"a box moves",
         [](GameObject& box, TextLabel&) {
             box.transform().setPosition({0.1f, 0.0f, 2.0f});
         }},
        {"a box changes colour",
         [](GameObject& box, TextLabel&) { box.getComponent<MeshRenderer>()->material().color.r = 0.1f; }},
        {"a label's text changes", [](GameObject&, TextLabel& label) { label.text = "43"; }},
        {"a box goes", [](GameObject& box, TextLabel&) { box.setActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case, while the target is shared. Its first draw must therefore
        // also replace the picture left by the case before.
        TestEngine engine;
        Assets().setContentDir(TALLSTACK_SOURCE_DIR "/content");
        GameObject& box = GameObject::create("box");
        box.transform().setPosition({0.0f, 0.0f, 2.0f});
        box.addComponent<MeshRenderer>().material().color = {0.9f, 0.3f, 0.2f, 1.0f};
        GameObject& text = GameObject::create("label");
        text.addComponent<UiRect>().sizeDelta = {100.0f, 40.0f};
        auto& label = text.addComponent<TextLabel>();
        label.text = "42";
        engine.frame(kFrame);
        EXPECT_TRUE(target->renderIfChanged(engine));
        // A copy to compare with: first to show that skipped frames leave the target untouched,
        // later that the change really altered pixels.
        const Pixels drawn = target->read();
        for (int i = 0; i < 3; ++i) {
            engine.frame(kFrame);
            EXPECT_FALSE(target->renderIfChanged(engine)) << "still frame " << i;
        }
        EXPECT_EQ(target->read().data, drawn.data) << "the last picture stays";
        c.change(box, label);
        engine.frame(kFrame);
        EXPECT_TRUE(target->renderIfChanged(engine));
        EXPECT_NE(target->read().data, drawn.data);
    }
    // Another size is another picture.
    TestEngine engine;
    engine.frame(kFrame);
    EXPECT_TRUE(target->renderIfChanged(engine));
    // No engine frame lies between these calls, so after the skip here only the narrower width can
    // cause the next draw.
    EXPECT_FALSE(target->renderIfChanged(engine));
    target->resize(100, 200);
    EXPECT_TRUE(target->renderIfChanged(engine));
}
