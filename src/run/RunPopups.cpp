/*
 * Shows short world labels and flashes from a fixed pool of entries, built in onCreate and used
 * again and again. A request joins the pop-up still holding for its group or claims an entry,
 * which show resets before tweens are started under that entry's id. The tween that ends the
 * showing releases the entry. Each frame the roots are put over their targets first and then
 * shifted apart, while tweens move only the text and flash below them, so following and animation
 * do not overwrite each other.
 */
#include "run/RunPopups.h"

#include <algorithm>

#include "core/EX_GameManager.h"
#include "platform/GameTime.h"
#include "platform/SaturatingTruncate.h"
#include "platform/render/ScreenRects.h"
#include "run/RunLook.h"
#include "run/RunPicture.h"

namespace {

constexpr float kPopIn = 0.18f;  // grows in with a little overshoot
constexpr float kPunch = 0.15f;  // a count that grows jumps and settles
constexpr float kAway = 0.35f;   // then rises and fades
constexpr float kRise = 0.7f;
constexpr float kFlash = 0.25f;  // a ball of light round a bill, growing as it fades
constexpr float kFlashFrom = 0.6f;
constexpr float kFlashTo = 2.6f;
constexpr float kFly = 0.4f;
const char* const kFree = "text";

double now() { return ts::Time().time(); }

// The alpha of a label's or a mesh's colour, through `color`.
template <class T>
ts::TweenDef fade(ts::Ref<T> target, glm::vec4& (*color)(T&), float to, float duration) {
    // The colour is reached through a function, so one template serves a label's own colour and a
    // mesh's material. The reference is checked at every step, as the target may go while the
    // tween runs.
    return ts::TweenDef::value([target, color] { return target ? color(*target).a : 0.0f; },
                               [target, color](float a) {
                                   if (T* t = target.get()) color(*t).a = a;
                               },
                               to, duration, target);
}
glm::vec4& textColor(ts::TextLabel& l) { return l.color; }
glm::vec4& meshColor(ts::MeshRenderer& m) { return m.material().color; }

}  // namespace

void RunPopups::onCreate() {
    ts::Transform* t = &transform();
    for (int i = 0; i < kSize; ++i) {
        Entry& e = entries_[i];
        ts::GameObject& root = ts::GameObject::create("popup", t);
        ts::TextLabel& label = RunLook::worldText(kFree, &root.transform(), "", glm::vec3(0.0f), 60.0f, RunLook::kWhite);
        ts::GameObject& flash = RunLook::mesh("flash", &root.transform(), ts::MeshShape::Sphere, glm::vec3(0.0f),
                                              glm::vec3(1.0f), {1.0f, 1.0f, 1.0f, 0.0f});
        auto* glow = flash.getComponent<ts::MeshRenderer>();
        glow->material().unlit = true;
        glow->castShadow = false;
        e.root = &root;
        e.text = &label.gameObject();
        e.label = &label;
        e.flash = &flash;
        e.glow = glow;
        // Only the leaves are switched on and off: switching an object with children on
        // allocates, and a streak of moments should not.
        label.gameObject().setActive(false);
        flash.setActive(false);
        ids_[i] = "popup" + std::to_string(i);
    }
}

namespace {

constexpr float kCharWidth = 0.78f;  // of the em: a bold figure's advance and then some
constexpr float kCapHeight = 0.72f;
constexpr float kMargin = 8.0f;     // pixels between a pop-up and what it keeps clear of
constexpr float kWidest = 0.45f;    // of the window's width: nearer the camera, a pop-up shrinks
constexpr float kStep = 0.2f;        // metres a pop-up moves per try
constexpr int kTries = 20;

// The size is estimated from the character count, not measured: at fontSize 84 the em is 0.84 m,
// so four characters count as 4 * 0.78 * 0.84 = 2.62 m wide. A hidden or empty label has no box,
// so an entry showing only a flash neither moves nor takes up room.
std::optional<ts::ScreenRect> boxOf(const ts::TextLabel& t, const glm::mat4& viewProj, glm::vec2 screen) {
    if (!t.isActiveAndEnabled() || t.text.empty()) return std::nullopt;
    const float em = t.fontSize / 100.0f;
    const glm::vec2 half(static_cast<float>(t.text.size()) * kCharWidth * em * 0.5f, kCapHeight * em * 0.5f);
    auto box = ts::projectRect(viewProj, t.transform().localToWorld(), -half, half, screen);
    if (box) *box = {box->x0 - kMargin, box->y0 - kMargin, box->x1 + kMargin, box->y1 + kMargin};
    return box;
}

}  // namespace

void RunPopups::onAfterFrame() {
    for (Entry& e : entries_) {
        if (!e.busy) continue;
        ts::Transform* over = e.over.get();
        ts::GameObject* root = e.root.get();
        // When its target has gone, a pop-up stops following it, but its tweens still run and
        // release it.
        if (!over || !root) continue;
        if (e.flight < 0.0f) {
            // The position is rebuilt from the target every frame, so the shift found by keepClear
            // has to be added back here or the pop-up would jump back to where it overlapped.
            root->transform().setPosition(over->position() + e.offset + e.nudge);
        } else {
            // The landing point is worked out again each frame, so the path bends towards a moving
            // target. At a flight of 0.25 the root is a quarter of the way from its start.
            const glm::vec3 to = RunPicture::now(bottomSpace, camera_).aboveBottom(over->position() + e.offset, kStep, kTries);
            root->transform().setPosition(glm::mix(e.flightFrom, to, e.flight));
        }
    }
    // This needs all roots in place for the frame, since it compares their boxes with each other.
    keepClear();
}


void RunPopups::keepClear() {
    // Oldest first: a pop-up already up stays where it is, the new one finds room.
    std::array<int, kSize> order;
    int shown = 0;
    for (int i = 0; i < kSize; ++i)
        if (entries_[i].busy) order[shown++] = i;
    if (shown == 0) return;  // nothing to place, so no picture to place it in
    const RunPicture p = RunPicture::now(bottomSpace, camera_);
    const glm::vec2 screen = p.screen;
    const glm::mat4& viewProj = p.viewProj;
    const float bottom = p.bottom - kMargin;
    // Room for one box per entry and one for each of the two labels in keepClearOf.
    std::array<ts::ScreenRect, kSize + 2> placed;
    size_t count = 0;
    for (const auto& ref : keepClearOf)
        if (const ts::TextLabel* t = ref.get())
            if (auto box = boxOf(*t, viewProj, screen)) placed[count++] = *box;
    // A repeat within a group does not touch shownAt, so a growing count keeps its rank here and
    // newer pop-ups make way for it.
    std::sort(order.begin(), order.begin() + shown,
              [this](int a, int b) { return entries_[a].shownAt < entries_[b].shownAt; });
    for (int k = 0; k < shown; ++k) {
        Entry& e = entries_[order[k]];
        ts::TextLabel* label = e.label.get();
        ts::GameObject* root = e.root.get();
        if (!label || !root) continue;
        auto box = boxOf(*label, viewProj, screen);
        // In a window 1000 pixels wide the limit is 450, so a box of 600 is scaled by 0.75. The
        // root's scale only goes down during a showing; show sets it back to 1.
        if (box && box->x1 - box->x0 > kWidest * screen.x) {
            root->transform().setLocalScale(root->transform().localScale() * (kWidest * screen.x / (box->x1 - box->x0)));
            box = boxOf(*label, viewProj, screen);
        }
        // A flying one keeps its course.
        for (int tries = 0; box && e.flight < 0.0f && tries < kTries; ++tries) {
            glm::vec3 move(0.0f);
            if (box->x0 < 0.0f) move.x = kStep;
            else if (box->x1 > screen.x) move.x = -kStep;
            // A side move and an upward move can happen in the same try, for a pop-up that is both
            // past an edge and over another.
            if (box->y1 > bottom || std::any_of(placed.begin(), placed.begin() + count,
                                                [&](const ts::ScreenRect& r) { return r.overlaps(*box); }))
                move.y = kStep;
            if (move == glm::vec3(0.0f)) break;
            // The shift is remembered for the next frame. One frame tries at most 20 steps of 0.2
            // m, or 4 m along an axis, and whatever still overlaps then goes on from there in the
            // next frame.
            e.nudge += move;
            root->transform().setPosition(root->transform().position() + move);
            box = boxOf(*label, viewProj, screen);
        }
        // Flying pop-ups are entered too: they do not give way themselves, but those handled after
        // them do.
        if (box && count < placed.size()) placed[count++] = *box;
    }
}

void RunPopups::Count(ts::ObjectId group, ts::Transform& over, float amount, const Look& look) {
    bool again = false;
    const int i = forGroup(group, look, over, again);
    Entry& e = entries_[i];
    // The total is cleared only for a new count: 5 and then 3 within the hold shows 8. It stays a
    // float and is cut to a whole number only for the text, so fractions still add up.
    if (!again) e.amount = 0.0f;
    e.amount += amount;
    if (ts::TextLabel* label = e.label.get()) {
        label->text = EX_GameManager::prettyCurrency(ts::saturatingTruncate<int64_t>(e.amount), "$");
        label->text.insert(label->text.begin(), look.sign);
    }
    // Has to follow forGroup, which kills the entry's tweens: without a new leave nothing would
    // release the entry.
    leave(i, look.hold);
}

void RunPopups::Tag(ts::ObjectId group, ts::Transform& over, const char* text, const Look& look) {
    bool again = false;
    const int i = forGroup(group, look, over, again);
    if (ts::TextLabel* label = entries_[i].label.get()) label->text = text;
    leave(i, look.hold);
}

// No group is set, so each flash takes an entry of its own. The timer lasts as long as the two
// flash tweens and is there to release the entry.
void RunPopups::Flash(ts::Transform& over, const Look& look) {
    const int i = take();
    show(i, &over, look, false, true);
    ts::Ref<RunPopups> self(this);
    ts::TweenDef wait = ts::TweenDef::timer(kFlash);
    start(i, wait).onComplete([self, i] {
        if (RunPopups* p = self.get()) p->release(i);
    });
}

bool RunPopups::Holding(ts::ObjectId group, const Look& look) const {
    const int i = ofGroup(group, look);
    return i >= 0 && now() <= entries_[i].holdUntil;
}

// Looks are compared by address, not by content, so a group's calls must pass the same Look
// object, and it has to outlive the showing. A default id matches nothing, which gives each
// ungrouped moment its own pop-up.
int RunPopups::ofGroup(ts::ObjectId group, const Look& look) const {
    if (group == ts::ObjectId{}) return -1;
    for (int i = 0; i < kSize; ++i)
        if (entries_[i].busy && entries_[i].group == group && entries_[i].groupLook == &look) return i;
    return -1;
}

int RunPopups::forGroup(ts::ObjectId group, const Look& look, ts::Transform& over, bool& again) {
    int i = ofGroup(group, look);
    // With a hold of 0.45, a moment at 10.0 can be joined until 10.45, and one at 10.3 moves that
    // on to 10.75. Later the entry may still be busy rising away, but it is then shown afresh.
    again = i >= 0 && now() <= entries_[i].holdUntil;
    if (again) {
        Entry& e = entries_[i];
        ts::Tweens().kill(ids_[i]);
        e.over = &over;
        e.offset = look.offset;
        // The rise and fade start as the hold ends, so a repeat right at that edge has to undo
        // their first steps.
        if (ts::GameObject* text = e.text.get()) text->transform().setLocalPosition(glm::vec3(0.0f));
        if (ts::TextLabel* label = e.label.get()) label->color.a = look.color.a;
        punch(i, 1.3f);
    } else {
        // A group has one pop-up: a new one takes over the one still rising away.
        if (i < 0) i = take();
        show(i, &over, look, true, false);
        // Set after show, which clears both fields.
        entries_[i].group = group;
        entries_[i].groupLook = &look;
    }
    entries_[i].holdUntil = now() + look.hold;
    return i;
}

void RunPopups::Fly(const std::string& text, glm::vec3 from, ts::Transform& to, glm::vec3 toOffset, const Look& look) {
    const int i = take();
    show(i, nullptr, look, true, false);
    Entry& e = entries_[i];
    if (ts::TextLabel* label = e.label.get()) label->text = text;
    ts::GameObject* root = e.root.get();
    ts::GameObject* textGo = e.text.get();
    ts::GameObject* flashGo = e.flash.get();
    if (!root || !textGo || !flashGo) return;
    root->transform().setPosition(from);
    textGo->transform().setLocalScale(glm::vec3(1.0f));
    // It lands on `to` where it is by then (a rising column carries it along).
    e.over = &to;
    e.offset = toOffset;
    e.flightFrom = from;
    // From 0 up, onAfterFrame takes the flight path and keepClear leaves the position alone; show
    // puts it back to -1.
    e.flight = 0.0f;
    ts::Ref<RunPopups> self(this);
    ts::TweenDef go = ts::TweenDef::value([self, i] { return self ? self->entries_[i].flight : 1.0f; },
                                          [self, i](float t) {
                                              if (self) self->entries_[i].flight = t;
                                          },
                                          1.0f, kFly, self);
    go.ease = ts::Ease::InQuad;
    start(i, go);
    ts::TweenDef shrink = ts::TweenDef::scale(textGo->transform(), glm::vec3(0.3f), kFly);
    shrink.ease = ts::Ease::InQuad;
    start(i, shrink);
    ts::TweenDef out = fade(e.label, textColor, 0.0f, kFly * 0.4f);
    // The fade waits 0.24 s and takes 0.16 s, so the text is gone just as the flight ends at 0.4
    // s.
    out.delay = kFly * 0.6f;
    start(i, out);

    // It lands with a flash.
    flashGo->setActive(true);
    flashGo->transform().setLocalPosition(glm::vec3(0.0f));
    flashGo->transform().setLocalScale(glm::vec3(kFlashFrom));
    if (ts::MeshRenderer* glow = e.glow.get()) glow->material().color = {glm::vec3(look.flashColor), 0.0f};
    ts::TweenDef burst = ts::TweenDef::scale(flashGo->transform(), glm::vec3(kFlashTo), kFlash);
    burst.delay = kFly;
    start(i, burst);
    ts::TweenDef dim = fade(e.glow, meshColor, 0.0f, kFlash);
    // The glow's alpha is 0 during the flight, so the fade carries its own start value; read from
    // the material it would have nothing to fade from.
    dim.hasFrom = true;
    dim.from = look.flashColor.a;
    dim.delay = kFly;
    // This tween ends with the burst at 0.4 + 0.25 = 0.65 s, after everything else, so the release
    // cuts nothing short.
    start(i, dim).onComplete([self, i] {
        if (RunPopups* p = self.get()) p->release(i);
    });
}

int RunPopups::take() {
    int oldest = 0;
    for (int i = 0; i < kSize; ++i) {
        if (!entries_[i].busy) return i;
        if (entries_[i].shownAt < entries_[oldest].shownAt) oldest = i;
    }
    // With all 24 in use, the one shown first is cut off to make room.
    release(oldest);
    return oldest;
}

void RunPopups::show(int i, ts::Transform* over, const Look& look, bool text, bool flash) {
    Entry& e = entries_[i];
    ts::GameObject* root = e.root.get();
    ts::GameObject* textGo = e.text.get();
    ts::GameObject* flashGo = e.flash.get();
    if (!root || !textGo || !flashGo) return;
    // Tweens of the last showing would otherwise go on moving and fading the new one.
    ts::Tweens().kill(ids_[i]);
    e.group = {};
    e.groupLook = nullptr;
    e.busy = true;
    e.shownAt = now();
    e.over = over;
    e.offset = look.offset;
    e.nudge = glm::vec3(0.0f);
    e.flight = -1.0f;
    root->transform().setLocalScale(glm::vec3(1.0f));
    textGo->setName(text ? look.name : kFree);
    if (over) root->transform().setPosition(over->position() + look.offset);

    textGo->setActive(text);
    if (text) {
        if (ts::TextLabel* label = e.label.get()) {
            label->color = look.color;
            label->fontSize = look.size;
        }
        textGo->transform().setLocalPosition(glm::vec3(0.0f));
        punch(i, 0.55f);
    }

    flashGo->setActive(flash);
    if (!flash) return;
    // The flash lights what the pop-up hangs over, not the text above it.
    flashGo->transform().setLocalPosition(-look.offset);
    flashGo->transform().setLocalScale(glm::vec3(kFlashFrom));
    if (ts::MeshRenderer* glow = e.glow.get()) glow->material().color = look.flashColor;
    start(i, ts::TweenDef::scale(flashGo->transform(), glm::vec3(kFlashTo), kFlash));
    start(i, fade(e.glow, meshColor, 0.0f, kFlash));
}

void RunPopups::punch(int i, float from) {
    ts::GameObject* text = entries_[i].text.get();
    if (!text) return;
    ts::Transform& t = text->transform();
    t.setLocalScale(glm::vec3(from));
    // Below 1 the text grows in with an overshoot, as from 0.55; above 1 it settles back from a
    // jump, as from 1.3.
    const bool popIn = from < 1.0f;
    ts::TweenDef settle = ts::TweenDef::scale(t, glm::vec3(1.0f), popIn ? kPopIn : kPunch);
    settle.ease = popIn ? ts::Ease::OutBack : ts::Ease::OutQuad;
    start(i, settle);
}

void RunPopups::leave(int i, float after) {
    Entry& e = entries_[i];
    ts::GameObject* text = e.text.get();
    if (!text) return;
    // Moves the text within its root, so the root can go on following its target. A hold of 0.45 s
    // ends in a release at 0.8 s unless a repeat kills these tweens first.
    ts::TweenDef rise = ts::TweenDef::moveLocal(text->transform(), {0.0f, kRise, 0.0f}, kAway);
    rise.delay = after;
    start(i, rise);
    ts::TweenDef out = fade(e.label, textColor, 0.0f, kAway);
    out.delay = after;
    out.ease = ts::Ease::InQuad;
    ts::Ref<RunPopups> self(this);
    start(i, out).onComplete([self, i] {
        if (RunPopups* p = self.get()) p->release(i);
    });
}

void RunPopups::release(int i) {
    Entry& e = entries_[i];
    // Also stops whatever is still running, so take can call this in the middle of a showing.
    ts::Tweens().kill(ids_[i]);
    e.busy = false;
    e.over.reset();
    e.group = {};
    e.groupLook = nullptr;
    if (ts::GameObject* text = e.text.get()) {
        text->setName(kFree);
        text->setActive(false);
    }
    if (ts::GameObject* flash = e.flash.get()) flash->setActive(false);
}

ts::TweenHandle RunPopups::start(int i, const ts::TweenDef& def) {
    // A tween started without the id would survive the kill and go on changing an entry already in
    // use for something else.
    return ts::Tweens().start(def).setId(ids_[i]);
}
