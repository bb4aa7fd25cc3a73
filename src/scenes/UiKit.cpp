/*
 * Builds canvas objects in layers: rect() and stretch() create an object with its UiRect, image()
 * and label() add one visual component to an object, and text() and button() combine these.
 * Objects belong to the scene, and callers get references for adjusting what the builders set. The
 * bursts start hidden and rely on a small behaviour that plays their particles each time they are
 * enabled.
 */
#include "scenes/UiKit.h"

#include <algorithm>

#include "core/SoundId.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Services.h"

namespace ui {

namespace {
class BurstOnShow : public ts::Behaviour {
public:
    void onEnable() override {
        if (auto* p = gameObject().getComponent<ts::ParticleSystem>()) p->play();
    }
};
}  // namespace

ts::GameObject& rect(ts::StringArg name, ts::Transform* parent, const Place& place, bool active) {
    ts::GameObject& go = ts::GameObject::create(name, parent);
    auto& r = go.addComponent<ts::UiRect>();
    // With both anchors on one point, sizeDelta is the full size. The pivot on that same point
    // means kTopLeft with pos {0, 0} puts the object's top left corner in its parent's.
    r.anchorMin = r.anchorMax = r.pivot = place.anchor;
    r.anchoredPosition = place.pos;
    r.sizeDelta = place.size;
    go.setActive(active);
    return go;
}

ts::GameObject& stretch(ts::StringArg name, ts::Transform* parent, bool active) {
    ts::GameObject& go = ts::GameObject::create(name, parent);
    auto& r = go.addComponent<ts::UiRect>();
    r.anchorMin = glm::vec2(0.0f);
    r.anchorMax = glm::vec2(1.0f);
    // The anchors already span the parent, so zero here means exactly its size; any other value
    // would be added to it.
    r.sizeDelta = glm::vec2(0.0f);
    go.setActive(active);
    return go;
}

ts::Image& image(ts::GameObject& go, glm::vec4 color, float corner, ts::StringArg sprite) {
    auto& img = go.addComponent<ts::Image>();
    img.color = color;
    img.cornerRadius = corner;
    img.sprite = sprite.c_str();
    img.raycastTarget = false;  // only buttons take presses
    return img;
}

ts::TextLabel& label(ts::GameObject& go, ts::StringArg text, float size, glm::vec4 color, ts::TextAlign align) {
    auto& l = go.addComponent<ts::TextLabel>();
    l.text = text.c_str();
    l.fontSize = size;
    l.color = color;
    l.align = align;
    l.outline = true;
    return l;
}

ts::TextLabel& text(ts::StringArg name, ts::Transform* parent, const Place& place, ts::StringArg content,
                    float size, glm::vec4 color, ts::TextAlign align) {
    return label(rect(name, parent, place), content, size, color, align);
}

ts::Button& button(ts::StringArg name, ts::Transform* parent, const Place& place, glm::vec4 color,
                   ts::StringArg caption, float captionSize, std::function<void()> onClick, bool active) {
    Place target = place;
    // Raised per axis: {90, 130} becomes {120, 130}. The extra size spreads from the anchor, so
    // neighbours placed close by can end up overlapped.
    target.size = glm::max(place.size, glm::vec2(kMinTouch));
    ts::GameObject& go = rect(name, parent, target, active);
    // The corner follows the shorter side, so 360 x 130 gets 28.6. image() has just switched
    // raycastTarget off, hence switching it on here.
    image(go, color, std::min(target.size.x, target.size.y) * 0.22f).raycastTarget = true;
    auto& b = go.addComponent<ts::Button>();
    if (onClick) b.addListener(std::move(onClick));
    // After the control's own work, so the sound switch is heard as it turns sound on.
    if (color.a > 0.0f) b.addListener([] { ts::Sound().play(SoundId::Tap); });
    if (!caption.empty()) label(stretch("caption", &go.transform()), caption, captionSize);
    return b;
}

ts::GameObject& burst(ts::StringArg name, ts::Transform* parent, const Place& place, glm::vec4 tint, int count) {
    ts::GameObject& go = burst(name, parent, tint, count);
    auto& r = go.addComponent<ts::UiRect>();
    r.anchorMin = r.anchorMax = r.pivot = place.anchor;
    r.anchoredPosition = place.pos;
    r.sizeDelta = place.size;
    return go;
}

ts::GameObject& burst(ts::StringArg name, ts::Transform* parent, glm::vec4 tint, int count) {
    ts::GameObject& go = ts::GameObject::create(name, parent);
    // Hidden before BurstOnShow is added, so building the burst does not play it.
    go.setActive(false);
    auto& p = go.addComponent<ts::ParticleSystem>();
    p.color = tint;
    p.burstCount = count;
    go.addComponent<BurstOnShow>();
    return go;
}

}  // namespace ui
