#pragma once
// The finish's hand-over from the money tag over the runner's head to the column's counter.
// When the column starts to rise (the rule swaps the two), the amount the tag showed flies
// down into the column under the runner and the counter pops up beside it, so the count from
// 0 reads as the column counting the money in, not as money lost. The counter's plate widens
// with its number, and when the multiplier applies its factor shows over the counter.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"

class RunPopups;

class RunColumnCounter : public ts::Behaviour {
public:
    ts::Ref<ts::TextLabel> runTag;   // the hand score over the head during the run
    ts::Ref<ts::GameObject> counter; // the column's counter: its label first, then its plate
    ts::Ref<ts::Transform> plate;
    ts::Ref<ts::Transform> seat;     // the runner, seated on the column when the count starts
    ts::Ref<RunPopups> popups;

    void onStart() override;
    void onAfterFrame() override;

private:
    void handOver(ts::GameObject& counter);
    void fitPlate(ts::TextLabel& label);

    bool counting_ = false;
    bool multiplied_ = false;
    float multiplyBefore_ = 0.0f;
};
