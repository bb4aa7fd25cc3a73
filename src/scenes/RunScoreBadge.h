#pragma once
// The money tag over the runner's head: the hand score as the player reads it.
#include "core/EX_GameManager.h"
#include "platform/SaturatingTruncate.h"
#include "platform/ui/TextLabel.h"

class RunScoreBadge : public ts::Behaviour {
public:
    ts::Ref<ts::TextLabel> label;

    void onUpdate() override {
        EX_GameManager* gm = EX_GameManager::Instance();
        ts::TextLabel* l = label.get();
        if (!gm || !l) return;
        const int64_t shown = ts::saturatingTruncate<int64_t>(gm->handScore);
        if (shown == shown_) return;
        shown_ = shown;
        std::string text = EX_GameManager::prettyCurrency(shown, "$");
        text.insert(text.begin(), '$');
        l->text.swap(text);
    }

private:
    int64_t shown_ = -1;
};
