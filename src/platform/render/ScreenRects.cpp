/*
 * Turns scene objects into pixel boxes in two ways: UI rects are scaled from canvas units and
 * flipped vertically, while world labels are measured in metres and projected through the main
 * camera. Both kinds of text go through textBox, which measures with a font loaded on first use
 * and kept for later calls. The collecting pass appends elements from bottom to top, and its last
 * step relies on that order to drop covered texts.
 */
#include "platform/render/ScreenRects.h"

#include <algorithm>

#include "platform/SceneManager.h"
#include "platform/render/CameraView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiRect.h"

namespace ts {

namespace {

constexpr float kSeen = 0.05f;    // alpha below which a fading thing no longer counts as shown
constexpr float kOpaque = 0.85f;  // an image this solid hides what is drawn before it (a panel)

template <class T>
const T* enabledOn(const GameObject& go) {
    const T* c = go.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

// Canvas units (origin bottom-left) to window pixels (origin top-left).
ScreenRect fromCanvas(const UiRect::Rect& r, float scale, float height) {
    // The rect's upper edge becomes y0, so y0 stays below y1: with scale 2 and height 1000, y 10
    // and h 20 give y0 = 940 and y1 = 980.
    return {r.x * scale, height - (r.y + r.h) * scale, (r.x + r.w) * scale, height - r.y * scale};
}

glm::mat4 viewProjectionFor(const SceneManager& scenes, glm::vec2 screen) {
    // The floor of one pixel keeps a zero-height screen from dividing by zero.
    return mainCameraView(scenes).viewProjection(screen.x / std::max(screen.y, 1.0f));
}

}  // namespace

std::optional<ScreenRect> projectRect(const glm::mat4& viewProj, const glm::mat4& world, glm::vec2 lo, glm::vec2 hi,
                                      glm::vec2 screen) {
    const glm::mat4 m = viewProj * world;
    // Starts inside out, so the first corner sets all four sides.
    ScreenRect out{1e9f, 1e9f, -1e9f, -1e9f};
    // All four corners are needed, since after rotation or perspective any of them may be the
    // extreme one.
    for (const glm::vec2 corner : {lo, glm::vec2(hi.x, lo.y), glm::vec2(lo.x, hi.y), hi}) {
        const glm::vec4 clip = m * glm::vec4(corner, 0.0f, 1.0f);
        // Must come before the divide: a w near zero blows up and a negative one mirrors the
        // point.
        if (clip.w <= 1e-4f) return std::nullopt;  // behind the eye
        // Maps -1..1 to pixels with y flipped, so a y/w of 1 lands on row 0 and -1 on the bottom
        // edge.
        const glm::vec2 px((clip.x / clip.w * 0.5f + 0.5f) * screen.x, (0.5f - clip.y / clip.w * 0.5f) * screen.y);
        out = {std::min(out.x0, px.x), std::min(out.y0, px.y), std::max(out.x1, px.x), std::max(out.y1, px.y)};
    }
    return out;
}

const FontAtlas& ScreenRects::font() {
    if (!fontTried_) {
        // Set before loading, so a failed load is not repeated on each call; callers check
        // loaded() instead of the error text.
        fontTried_ = true;
        std::string error;
        font_.load(fontPath_(), error);
    }
    return font_;
}

std::optional<ScreenRect> ScreenRects::textBox(const GameObject& go, const glm::mat4& viewProj, glm::vec2 screen) {
    const TextLabel* t = go.getComponent<TextLabel>();
    if (!t || t->text.empty()) return std::nullopt;
    const UiRect* rect = go.getComponent<UiRect>();
    const Canvas canvas(static_cast<int>(screen.x), static_cast<int>(screen.y));
    const FontAtlas& atlas = font();
    if (rect && !atlas.loaded()) return fromCanvas(rect->canvasRect(), canvas.scale(), screen.y);
    if (!atlas.loaded()) return std::nullopt;
    glyphs_.clear();
    if (rect) {
        // As UiPainter lays it: at the rect's middle (or edge, by alignment), shrunk to fit.
        const UiRect::Rect r = rect->canvasRect();
        const float unit = canvas.scale() * rect->canvasScale();
        const float size = t->fontSize * unit;
        const TextExtent ext = layoutText(atlas, t->text, size, t->align, glyphs_);
        const glm::vec2 lo = glm::vec2(r.x, r.y) * canvas.scale(), hi = glm::vec2(r.x + r.w, r.y + r.h) * canvas.scale();
        // The text is measured at full size first; k then scales width and height together,
        // keeping its proportions.
        const float k = fitScale(atlas, ext, size, hi - lo);
        const float w = ext.width * k, h = ext.height * k;
        // With lo.x 100, hi.x 300 and w 80, x0 is 100 for left, 220 for right and 160 for centred
        // text.
        const float x0 = t->align == TextAlign::Left ? lo.x : t->align == TextAlign::Right ? hi.x - w : (lo.x + hi.x - w) * 0.5f;
        const float yMid = (lo.y + hi.y) * 0.5f;
        return ScreenRect{x0, screen.y - (yMid + h * 0.5f), x0 + w, screen.y - (yMid - h * 0.5f)};
    }
    // A world label: its box in the object's XY plane (1 m per 100 units), projected.
    const TextExtent ext = layoutText(atlas, t->text, t->fontSize / 100.0f, t->align, glyphs_);
    // The object's origin is the text's left edge, right edge or middle, depending on alignment.
    const float x0 = t->align == TextAlign::Left ? 0.0f : t->align == TextAlign::Right ? -ext.width : -ext.width * 0.5f;
    return projectRect(viewProj, go.transform().localToWorld(), {x0, -ext.height * 0.5f},
                       {x0 + ext.width, ext.height * 0.5f}, screen);
}

std::optional<ScreenRect> ScreenRects::of(const SceneManager& scenes, const GameObject& go, glm::vec2 screen) {
    const UiRect* rect = go.getComponent<UiRect>();
    // A control's rect wins over its label's box. Components count even when disabled, because
    // hidden objects are measured too.
    if (rect && (go.getComponent<Button>() || go.getComponent<Image>() || !go.getComponent<TextLabel>()))
        return fromCanvas(rect->canvasRect(), Canvas(static_cast<int>(screen.x), static_cast<int>(screen.y)).scale(),
                          screen.y);
    return textBox(go, viewProjectionFor(scenes, screen), screen);
}

void ScreenRects::collect(const SceneManager& scenes, glm::vec2 screen, std::vector<ScreenElement>& out) {
    out.clear();
    const glm::mat4 viewProj = viewProjectionFor(scenes, screen);
    const float scale = Canvas(static_cast<int>(screen.x), static_cast<int>(screen.y)).scale();
    auto shownText = [](const GameObject& go) {
        const TextLabel* t = enabledOn<TextLabel>(go);
        return t && !t->text.empty() && t->color.a > kSeen;
    };
    // World labels go in first, so every UI element has a higher index and can cover them.
    for (const TextLabel* t : scenes.findObjectsOfType<TextLabel>()) {
        const GameObject& go = t->gameObject();
        if (go.getComponent<UiRect>() || !go.activeInHierarchy() || !shownText(go)) continue;
        if (auto box = textBox(go, viewProj, screen); box && !box->empty())
            out.push_back({&go, ScreenKind::Text, *box, true});
    }
    std::vector<UiRect*> order;
    collectUiDrawOrder(scenes, order);
    for (const UiRect* r : order) {
        if (!r->enabled()) continue;
        const GameObject& go = r->gameObject();
        const ScreenRect box = fromCanvas(r->canvasRect(), scale, screen.y);
        // An empty rect also skips the object's text.
        if (box.empty()) continue;
        const Image* image = enabledOn<Image>(go);
        const bool opaque = image && image->color.a >= kOpaque && image->fillMethod == FillMethod::None;
        // An object with both a button and an image yields one element, the button, which is
        // listed even if its image has faded out.
        if (enabledOn<Button>(go)) {
            out.push_back({&go, ScreenKind::Button, box, false, opaque});
        } else if (image && image->color.a > kSeen) {
            out.push_back({&go, ScreenKind::Image, box, false, opaque});
        }
        // Pushed after its own control, so a label counts as lying above its background.
        if (!shownText(go)) continue;
        if (auto text = textBox(go, viewProj, screen); text && !text->empty())
            out.push_back({&go, ScreenKind::Text, *text, false});
    }
    // A text under a solid image drawn after it cannot be seen. World labels lie under the
    // whole UI; a UI text under the images after it.
    std::vector<ScreenElement> kept;
    kept.reserve(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const ScreenElement& e = out[i];
        bool hidden = false;
        if (e.kind == ScreenKind::Text) {
            for (size_t j = i + 1; j < out.size() && !hidden; ++j) {
                const ScreenElement& above = out[j];
                // One element must contain the whole text; a partly covered text stays, as does
                // one covered only by several images together.
                hidden = above.opaque && above.object != e.object && above.rect.contains(e.rect);
            }
        }
        if (!hidden) kept.push_back(e);
    }
    out.swap(kept);
}

}  // namespace ts
