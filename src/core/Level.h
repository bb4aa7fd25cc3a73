#pragma once
// A level asset: data stored with the game, not a scene object.
class Level {
public:
    virtual ~Level() = default;
    virtual void InitiliazeLevel() {}
};
