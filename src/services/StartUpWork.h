#pragma once
// What the start scene gets ready for the game scene while its loader waits for the ad
// network, as the loader drives it: a step at a time, and how far it has come for the bar.
// The scene hands the loader its own (scenes/StartScenePreparation).
class StartUpWork {
public:
    // Does the next step; false once everything is ready.
    virtual bool step() = 0;
    // The share of the steps done, 0 to 1.
    virtual float progress() const = 0;

protected:
    ~StartUpWork() = default;
};
