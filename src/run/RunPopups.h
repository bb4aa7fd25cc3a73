#pragma once
// The run's pop-ups: short-lived world labels over what just happened (a pickup's "+N", a
// gate's "x2", an ATM's deposit, an obstacle's "-N"). Made once with the scene and reused, so
// a streak of moments makes no objects; tweens do the motion, and while a pop-up shows it
// follows what it hangs over. The text of a pop-up in use is named after what it shows (its look's name),
// so the automation's `object NAME` finds it with its text; a free one is hidden.
#include <array>
#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/TweenEngine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/TextLabel.h"

class RunPopups : public ts::Behaviour {
public:
    static constexpr int kSize = 24;  // gate tags of a long row passing a gate, and then some

    struct Look {
        const char* name = "popup";  // the text's name while it shows (kept short: no allocation)
        glm::vec4 color{1.0f};
        char sign = '+';             // before a count's amount
        float size = 60.0f;          // world text size (100 = 1 m per em)
        glm::vec3 offset{0.0f};      // from what it hangs over
        float hold = 0.45f;          // seconds it stays before it rises away
        glm::vec4 flashColor{1.0f, 1.0f, 1.0f, 0.85f};  // the burst of light of Flash and of a landing
    };

    // "+amount" (or the look's sign) over `over`. While the pop-up of the same group (`group`
    // shown with `look`) still holds, the amount adds to it and it moves over `over`, instead
    // of a second one showing: a streak counts up in one place.
    void Count(ts::ObjectId group, ts::Transform& over, float amount, const Look& look);
    // `text` over `over`; a group's tag is one tag too, which jumps again at every repeat.
    void Tag(ts::ObjectId group, ts::Transform& over, const char* text, const Look& look);
    // Whether the group's pop-up (`group` shown with `look`) still holds.
    bool Holding(ts::ObjectId group, const Look& look) const;
    // Only the look's flash, on `over`.
    void Flash(ts::Transform& over, const Look& look);
    // `text` at `from`, flying into `toOffset` from `to` (wherever `to` is by then, raised into
    // the picture when below its bottom) and shrinking away there with a flash.
    void Fly(const std::string& text, glm::vec3 from, ts::Transform& to, glm::vec3 toOffset, const Look& look);

    // Pop-ups keep clear of these labels (the runner's money tag, the column's counter), of
    // the pop-ups shown before them and of the window's edges: they move up, or in from a
    // side edge, rather than cover what the player reads.
    std::array<ts::Ref<ts::TextLabel>, 2> keepClearOf;
    float bottomSpace = 0.0f;  // canvas units along the bottom edge they keep out of (the banner)

    void onCreate() override;
    void onAfterFrame() override;

private:
    struct Entry {
        ts::Ref<ts::GameObject> root, text, flash;
        ts::Ref<ts::TextLabel> label;
        ts::Ref<ts::MeshRenderer> glow;
        ts::Ref<ts::Transform> over;  // followed while it lives
        glm::vec3 offset{0.0f};
        glm::vec3 nudge{0.0f};  // away from what it would cover; only grows while it shows
        glm::vec3 flightFrom{0.0f};
        float flight = -1.0f;   // 0..1 along a Fly, else below 0
        ts::ObjectId group;
        const Look* groupLook = nullptr;
        float amount = 0.0f;
        double holdUntil = 0.0;  // game time: adds after it start a new count
        double shownAt = 0.0;
        bool busy = false;
    };

    int take();  // a free entry, else the oldest
    // The entry to show a group's moment in: its pop-up when it holds (`again` set), else a
    // fresh one (its pop-up still rising away, or a free one).
    int forGroup(ts::ObjectId group, const Look& look, ts::Transform& over, bool& again);
    int ofGroup(ts::ObjectId group, const Look& look) const;  // -1: none showing
    void show(int i, ts::Transform* over, const Look& look, bool text, bool flash);
    void punch(int i, float from);
    void leave(int i, float after);
    void release(int i);
    ts::TweenHandle start(int i, const ts::TweenDef& def);
    void keepClear();

    std::array<Entry, kSize> entries_;
    ts::Ref<ts::GameObject> camera_;  // the main camera's object, kept between frames
    std::array<std::string, kSize> ids_;  // every tween of entry i carries ids_[i]
};
