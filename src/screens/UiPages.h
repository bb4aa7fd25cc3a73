#pragma once
// Pages shown one at a time in the same place (the shop's grids of any length): turned by
// its arrows, or by a sideways drag over them that takes the press from the entry it began
// on (a swipe selects nothing). The arrows show only when there is a page that way; the count
// ("1 / 3") only when there is more than one page. Shown again, it opens on the first page.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

class UiPages : public ts::Behaviour {
public:
    static constexpr float kTurnDrag = 90.0f;  // canvas units sideways that turn a page

    std::vector<ts::Ref<ts::GameObject>> pages;
    ts::Ref<ts::UiRect> area;  // where a drag turns the page
    ts::Ref<ts::GameObject> previous, next;
    ts::Ref<ts::TextLabel> count;

    void show(size_t page);
    void turn(int by);  // pages forward (negative: back); stops at the ends
    size_t shown() const { return shown_; }

    void onEnable() override { show(0); }
    void onUpdate() override;

private:
    void takePressFromEntries();

    size_t shown_ = 0;
    bool dragging_ = false, turned_ = false;
    float dragFrom_ = 0.0f;  // canvas x where the press began
};
