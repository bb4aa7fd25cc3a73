#pragma once
// Coins flying into the coin counter: switched on, it bursts clones of one coin image
// out of a point, flies them one after another into the counter's icon (a tap on each
// arrival), cleans up and switches itself off. Purely visual: it moves no money.
#include <vector>

#include "platform/GameObject.h"

class CoinParticleController final : public ts::Behaviour {
public:
    std::vector<ts::Ref<ts::GameObject>> coins;  // the clones of the current run
    int spawnAmount = 0;
    ts::Ref<ts::GameObject> coinOriginal;  // flies last; rests at its parent's origin
    ts::Ref<ts::GameObject> uiCoinImage;   // the destination
    bool slowMode = false;                 // coins leave 0.05 s apart

    void onEnable() override;

private:
    void burst(ts::GameObject& coin, float minSeconds, float maxSeconds);
    void flyIn();
    void sendNextSlowly(size_t index);
    void launch(size_t index);
    void sendOriginal();
    void cleanUp();
};
