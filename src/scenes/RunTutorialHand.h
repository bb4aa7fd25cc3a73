#pragma once
// The hand figure of the first level: shown until the run starts. It stands in for the play
// screen's drag hint (the fingertip and its ring), which would slide out of step beside it:
// the hint stays hidden while the figure shows.
#include "core/EX_GameManager.h"

class RunTutorialHand : public ts::Behaviour {
public:
    void onStart() override { dragHint_ = ts::Scenes().findByName("dragHand"); }

    void onUpdate() override {
        if (ts::GameObject* hint = dragHint_.get(); hint && hint->activeSelf()) hint->setActive(false);
        if (EX_GameManager::Instance()->state != EX_GameManager::STATE::Pause) gameObject().setActive(false);
    }

private:
    ts::Ref<ts::GameObject> dragHint_;
};
