/*
 * Brings the ad objects in the scene into line with the View it is given, so show() can be called
 * every frame: it builds what is wanted and absent, destroys what is no longer wanted, and
 * otherwise touches only the countdown text. The build methods lay out rects, images and labels
 * and keep references to the parts used later. closePressed() tests the pointer against the close
 * button kept by the last full-screen build.
 */
#include "platform/services/TestAdOverlay.h"

#include "platform/GameObject.h"
#include "platform/PointerInput.h"
#include "platform/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace ts {

namespace {

constexpr float kBannerHeight = 150.0f;  // a phone banner's 50 points at the reference scale

// A rect at `anchor` of its parent (also its pivot), offset by `pos`; a zero size on an
// axis with spread anchors stretches along it.
UiRect& place(GameObject& go, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 pos, glm::vec2 size) {
    auto& r = go.addComponent<UiRect>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return r;
}

TextLabel& label(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 pos, const std::string& text,
                 float size, glm::vec4 colour) {
    GameObject& go = GameObject::create(name, &parent);
    // One point serves as both anchors and the pivot, so the box keeps its own size: 1000 wide and
    // 1.4 times the font size high, 67.2 for size 48.
    place(go, anchor, anchor, anchor, pos, {1000.0f, size * 1.4f});
    auto& l = go.addComponent<TextLabel>();
    l.text = text;
    l.fontSize = size;
    l.color = colour;
    return l;
}

}  // namespace

void TestAdOverlay::show(const View& view) {
    if (view.banner && !banner_) buildBanner();
    if (!view.banner && banner_) {
        Scenes().destroy(*banner_);
        banner_.reset();
    }

    // A full-screen ad of the other kind is not this one: start over.
    if (screen_ && (!view.screen || screenRewarded_ != view.rewarded)) {
        Scenes().destroy(*screen_);
        // Emptied at once so that the test below sees no screen and builds the other kind in the
        // same call.
        screen_.reset();
    }
    if (view.screen && !screen_) buildScreen(view.rewarded);
    // The text is rewritten only when the whole second changes. buildScreen() leaves the countdown
    // blank and shownSeconds_ at -1, so a new screen gets its first number here, in the call that
    // built it.
    if (view.screen && shownSeconds_ != view.secondsLeft) {
        shownSeconds_ = view.secondsLeft;
        if (auto* c = countdown_.get()) c->text = std::to_string(view.secondsLeft);
    }
}

bool TestAdOverlay::closePressed(const PointerInput& input) const {
    const UiRect* close = close_.get();
    if (!close || !input.rawPressedThisFrame()) return false;
    // The pointer is in screen pixels and the rect in canvas units, so the position is converted
    // first.
    return close->canvasRect().contains(Canvas::current().toCanvas(input.position()));
}

void TestAdOverlay::buildBanner() {
    GameObject& go = GameObject::create("TestAdBanner");
    // Anchors spread from 0 to 1 in x with zero width span the whole canvas; the pivot at the
    // bottom makes the strip rise 150 units from the lower edge.
    place(go, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, kBannerHeight});
    go.addComponent<Image>().color = {0.93f, 0.93f, 0.9f, 1.0f};  // takes presses: a tap on it is not the game's
    label("TestAdBannerLabel", go.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, "TEST AD - banner", 48.0f,
          {0.2f, 0.2f, 0.25f, 1.0f});
    banner_ = go;
}

void TestAdOverlay::buildScreen(bool rewarded) {
    GameObject& go = GameObject::create("TestAdScreen");
    place(go, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    go.addComponent<Image>().color = {0.02f, 0.02f, 0.05f, 0.94f};
    Transform& t = go.transform();
    label("TestAdTitle", t, {0.5f, 0.5f}, {0.0f, 260.0f}, "TEST AD", 110.0f, {1.0f, 0.8f, 0.2f, 1.0f});
    label("TestAdKind", t, {0.5f, 0.5f}, {0.0f, 130.0f}, rewarded ? "rewarded video" : "interstitial", 60.0f,
          {1.0f, 1.0f, 1.0f, 1.0f});
    countdown_ = label("TestAdCountdown", t, {0.5f, 0.5f}, {0.0f, -60.0f}, "", 160.0f, {1.0f, 1.0f, 1.0f, 1.0f});
    if (rewarded)
        label("TestAdHint", t, {0.5f, 0.5f}, {0.0f, -240.0f}, "closing early gives no reward", 44.0f,
              {0.7f, 0.7f, 0.75f, 1.0f});

    GameObject& close = GameObject::create("TestAdClose", &t);
    // Anchored and pivoted at the top right, so the offset leaves a gap of 40 units to both edges.
    // The corner radius of 70 is half the side of 140, which makes the button round.
    close_ = place(close, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -40.0f}, {140.0f, 140.0f});
    auto& img = close.addComponent<Image>();
    img.color = {1.0f, 1.0f, 1.0f, 0.25f};
    img.cornerRadius = 70.0f;
    label("TestAdCloseLabel", close.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, "X", 72.0f, {1.0f, 1.0f, 1.0f, 1.0f});

    screen_ = go;
    screenRewarded_ = rewarded;
    shownSeconds_ = -1;
}

}  // namespace ts
