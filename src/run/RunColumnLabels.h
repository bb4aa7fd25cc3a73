#pragma once
// The money column's labels (each step's factor and the best-pile marker's BEST) show only
// while they mean something: from the runner reaching the finish line until the run is over.
// Before that the tower stands far ahead, right behind the level and the progress bar, where
// its labels would only compete with them; after it the level-complete or game-over panel has
// the screen, and the labels would show through it. They fade in and out rather than pop.
#include <vector>

#include "platform/Component.h"
#include "platform/ui/TextLabel.h"

class RunColumnLabels : public ts::Behaviour {
public:
    std::vector<ts::Ref<ts::TextLabel>> labels;

    void onStart() override;
    void onUpdate() override;

private:
    void apply(float alpha);

    float alpha_ = 0.0f;
};
