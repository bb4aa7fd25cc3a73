#pragma once
// Feeds the run's progress bar every frame: how far the runner has come from where it
// started, against where the finish line lies, both along the track; full once the runner
// has reached the line (it stops just short of the line's middle).
#include "platform/Component.h"
#include "platform/SceneWiring.h"
#include "screens/EX_UIManager.h"
#include "world/PlayerRunnerController.h"

class RunProgressFeed : public ts::Behaviour {
public:
    ts::Ref<PlayerRunnerController> player;
    ts::Ref<ts::Transform> finishLine;

    void onStart() override {
        if (PlayerRunnerController* runner = ts::wired(player, "RunProgressFeed", "player"))
            startZ_ = runner->transform().position().z;
    }

    void onUpdate() override {
        PlayerRunnerController* runner = ts::wired(player, "RunProgressFeed", "player");
        ts::Transform* line = ts::wired(finishLine, "RunProgressFeed", "finishLine");
        if (!runner || !line) return;
        const float finish = line->position().z - startZ_;
        if (!(finish > 0.0f)) return;
        const float along = runner->finishLine ? finish : runner->transform().position().z - startZ_;
        EX_UIManager::Instance()->UpdateProgressBar(along, finish);
    }

private:
    float startZ_ = 0.0f;
};
