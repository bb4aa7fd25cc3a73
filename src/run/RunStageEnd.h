#pragma once
// A stage end across the track: when the runner passes it the stage row moves on. The
// finish line carries the last one, which only marks the final stage done (the money
// column wins the level, not the stage count).
#include "core/EX_GameManager.h"
#include "core/StageUIManager.h"
#include "platform/Collider.h"
#include "world/PlayerRunnerController.h"

class RunStageEnd : public ts::Behaviour {
public:
    bool last = false;

    void onTriggerEnter(ts::Collider& other) override {
        if (passed_ || !other.gameObject().getComponent<PlayerRunnerController>()) return;
        passed_ = true;
        if (last)
            StageUIManager::Instance()->Finish();
        else
            EX_GameManager::Instance()->NextStage();
    }

private:
    bool passed_ = false;
};
