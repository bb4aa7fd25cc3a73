/*
 * Turns the UI components of one object into batcher quads, in the order image, slider, text, each
 * drawn over the one before. Painting takes the placement the object sits in and returns the one
 * its children should use, which is how a pressed button's shrink reaches them. Along the way it
 * notes whether an image hides everything behind it. Screen labels are fitted to a box, while
 * world labels are placed by a matrix alone; both reuse one glyph list, cleared before each layout
 * because layout only appends.
 */
#include "platform/render/UiPainter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace ts {

namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kBoldEdge = 0.5f, kRegularEdge = 0.58f;  // one bold atlas; regular is a thinner cut
constexpr float kOutline = 0.2f;

float edgeOf(const TextLabel& t) { return t.bold ? kBoldEdge : kRegularEdge; }
float outlineOf(const TextLabel& t) { return t.outline ? kOutline : 0.0f; }

}  // namespace

void UiPainter::label(UiBatcher& out, const TextLabel& t, glm::vec2 lo, glm::vec2 hi, float pixelsPerUnit,
                      glm::vec4 tint) {
    if (t.text.empty() || !font_.loaded()) return;
    glyphs_.clear();
    const float size = t.fontSize * pixelsPerUnit;
    const TextExtent ext = layoutText(font_, t.text, size, t.align, glyphs_);
    const float k = fitScale(font_, ext, size, hi - lo);
    // Layout aligned the lines on x = 0, so x is the matching edge or middle of the box. The scale
    // applies before the move, so shrunk text stays on that anchor.
    const float x = t.align == TextAlign::Left ? lo.x : t.align == TextAlign::Right ? hi.x : (lo.x + hi.x) * 0.5f;
    const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.0f), {x, (lo.y + hi.y) * 0.5f, 0.0f}), glm::vec3(k));
    const glm::vec4 color = t.color * tint;
    for (const GlyphQuad& g : glyphs_) out.glyph(m, g, color, edgeOf(t), outlineOf(t));
}

bool UiPainter::coversScreen(const UiShape& s) const {
    // Plain white from the atlas, no fill, no corner, at full alpha; and every pixel centre far
    // enough inside that the soft rim leaves it opaque (the shader's 0.5 - distance / softness).
    if (s.color.a < 1.0f || s.fill != FillMethod::None || s.radius > 0.0f) return false;
    if (s.sprite.texture != textures_.iconAtlas() || s.sprite.uv != textures_.whiteUv()) return false;
    // A pixel is opaque from softness / 2 inside the edge, and the outermost pixel centres already
    // lie 0.5 inside the screen. Softness 5 thus needs 2.5 - 0.5 = 2 pixels of overhang, softness
    // 1 none.
    const float inset = 0.5f * (std::max(s.softness, 1.0f) - 1.0f);
    const glm::vec2 lo = s.centre - s.half, hi = s.centre + s.half;
    return lo.x <= -inset && lo.y <= -inset && hi.x >= screen_.x + inset && hi.y >= screen_.y + inset;
}

UiPlacement UiPainter::paint(UiBatcher& out, const GameObject& go, const UiRect& rect, const UiPlacement& at,
                             float pixelsPerUnit) {
    const Image* image = nullptr;
    const Button* button = nullptr;
    const Slider* slider = nullptr;
    const TextLabel* text = nullptr;
    // The first enabled component of each kind wins; later ones of that kind are ignored.
    for (const auto& c : go.components()) {
        if (!c->enabled()) continue;
        if (!image) image = c->as<const Image>();
        if (!button) button = c->as<const Button>();
        if (!slider) slider = c->as<const Slider>();
        if (!text) text = c->as<const TextLabel>();
    }
    const UiRect::Rect r = rect.canvasRect();
    const glm::vec2 centreCanvas = glm::vec2(r.x + r.w * 0.5f, r.y + r.h * 0.5f) * pixelsPerUnit;
    UiPlacement here = at;
    const bool disabled = button && !button->interactable;
    const bool pressed = button && button->pressed && !disabled;
    if (pressed) {
        // Shrink about the button's centre: children follow.
        const glm::vec2 c = at.apply(centreCanvas);
        here.scale = at.scale * kPressedScale;
        // Picks the offset that keeps the centre in place: with scale 1, offset 0 and centre 100,
        // it becomes 100 - 95 = 5, and 95 + 5 is 100 again.
        here.offset = c - centreCanvas * here.scale;
    }
    // For sizes already in canvas units, such as the rect; the component's own sizes, such as
    // corner radius and font size, use unit below.
    const float px = pixelsPerUnit * here.scale;
    const float unit = px * rect.canvasScale();  // pixels per unit of the rect's own sizes
    const glm::vec2 centre = here.apply(centreCanvas);
    const glm::vec2 half = glm::vec2(r.w, r.h) * 0.5f * px;
    glm::vec4 tint(1.0f);
    if (pressed) tint = button->pressedTint;
    if (disabled) tint = button->disabledTint;

    if (image) {
        UiShape s;
        s.centre = centre;
        s.half = half;
        s.radius = image->cornerRadius * unit;
        s.color = image->color * tint;
        s.sprite = textures_.sprite(image->sprite);
        s.fill = image->fillMethod;
        s.fillAmount = std::clamp(image->fillAmount, 0.0f, 1.0f);
        if (button && image->sprite.empty() && s.color.a > 0.5f) {
            // A soft drop shadow lifts buttons off the panel; pressing pushes them down into it.
            UiShape shadow = s;
            shadow.sprite.uv = textures_.whiteUv();
            shadow.sprite.texture = textures_.iconAtlas();
            // The shadow copies the button's size and corners but not its fill, so it stays whole
            // under a partly filled image.
            shadow.fill = FillMethod::None;
            shadow.centre.y -= (pressed ? 3.0f : 9.0f) * unit;
            shadow.softness = 16.0f * unit;
            shadow.color = {0.0f, 0.0f, 0.05f, 0.28f * s.color.a};
            out.shape(shadow);
        }
        out.shape(s);
        // Sticky: a later, smaller image does not clear it.
        hidesWorld_ = hidesWorld_ || coversScreen(s);
    }
    if (slider) {
        const float radius = half.y;
        // An image on the same object serves as the track, so one is drawn only without it.
        if (!image) {
            UiShape track;
            track.centre = centre;
            track.half = half;
            track.radius = radius;
            track.color = glm::vec4(0.0f, 0.0f, 0.0f, 0.28f) * tint;
            track.sprite = textures_.sprite("");
            out.shape(track);
        }
        const float t = std::clamp(slider->normalized(), 0.0f, 1.0f);
        // The gap follows the height up to a cap: at unit 1, a half height of 20 gives 3.6 and one
        // of 50 gives 6, not 9.
        const float inset = std::min(half.y * 0.18f, 6.0f * unit);
        UiShape fill;
        fill.half = {std::max((half.x - inset) * t, 0.0f), half.y - inset};
        // The fill's left end stays fixed while it grows. With half width 100, inset 4 and t =
        // 0.5, its half width is 48 and it spans 4 to 100 from the track's left edge.
        fill.centre = {centre.x - half.x + inset + fill.half.x, centre.y};
        fill.radius = fill.half.y;
        fill.color = slider->fillColor * tint;
        fill.sprite = textures_.sprite("");
        if (t > 0.0f) out.shape(fill);
        if (slider->handleColor.a > 0.0f) {
            UiShape handle;
            // The handle's centre travels the full track width, ignoring the inset, so at either
            // end half of it sticks out.
            handle.centre = {centre.x - half.x + 2.0f * half.x * t, centre.y};
            handle.half = glm::vec2(half.y * 1.5f);
            handle.radius = handle.half.x;
            handle.color = slider->handleColor * tint;
            handle.sprite = textures_.sprite("");
            UiShape shadow = handle;
            shadow.centre.y -= 4.0f * unit;
            shadow.softness = 10.0f * unit;
            shadow.color = {0, 0, 0, 0.25f * handle.color.a};
            out.shape(shadow);
            out.shape(handle);
        }
    }
    // The box comes from the shrunk placement, so the text shrinks with a pressed button. The
    // disabled tint reaches the label, the pressed tint does not.
    if (text) label(out, *text, centre - half, centre + half, unit, disabled ? tint : glm::vec4(1.0f));
    return here;
}

void UiPainter::worldLabel(UiBatcher& out, const TextLabel& t, const glm::mat4& world) {
    if (t.text.empty() || !font_.loaded()) return;
    glyphs_.clear();
    // A font size of 100 makes an em of one unit in text space, before the matrix applies. No box
    // bounds the text, so no fit scale is needed.
    layoutText(font_, t.text, t.fontSize / 100.0f, t.align, glyphs_);
    for (const GlyphQuad& g : glyphs_) out.glyph(world, g, t.color, edgeOf(t), outlineOf(t));
}

}  // namespace ts
