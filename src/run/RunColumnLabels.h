#pragma once
// The money column's labels (each step's factor and the best-pile marker's BEST) show only
// while they mean something: from the runner reaching the finish line until the run is over.
// Before that the tower stands far ahead, right behind the level and the progress bar, where
// its labels would only compete with them (the top row slides away first, then they fade in);
// after it the level-complete or game-over panel has the screen and the labels would show
// through it: they go at once when the run ends, as its panel comes up. A step the rising
// runner has passed lies behind the counter, which says what it was worth: its label goes too.
#include <vector>

#include "platform/Component.h"
#include "platform/ui/TextLabel.h"

class RunColumnLabels : public ts::Behaviour {
public:
    std::vector<ts::Ref<ts::TextLabel>> steps;  // bottom step first
    ts::Ref<ts::TextLabel> best;

    void onStart() override;
    void onAfterFrame() override;  // after the tweens: the frame the run ends in shows no label

private:
    void apply(float alpha, size_t passed);

    float alpha_ = 0.0f;
    float since_ = 0.0f;  // seconds since the runner reached the finish line
    size_t passed_ = 0;
};
