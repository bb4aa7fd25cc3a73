#pragma once
// Canvas objects that stay out of the way while `away` holds: when it comes to hold they slide
// up out of the screen and hide, and when it ends they come back down. Holding at the start,
// they start out of sight (no slide). The run's top labels (the level, the coins) give way to
// the money column as it rises; the run's progress waits for the run, out of the way of the
// screens before it (the shop, the factory, the welcome back). Each object needs a UiMotion,
// which carries the slide onto its rect.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

class UiGiveWay : public ts::Behaviour {
public:
    std::function<bool()> away;
    std::vector<ts::Ref<ts::GameObject>> objects;

    // While `shown` is up (active in the hierarchy).
    static std::function<bool()> whileShown(ts::Ref<ts::GameObject> shown);

    void onAfterFrame() override;

private:
    bool away_ = false;
    bool placed_ = false;  // the first frame has placed the objects
};
