#pragma once
// The stage row of the play screen, on the StageUIManager's object: built at the level's
// start when the level has stage ends (a level without them shows none), its indicators
// named stageInds0, stageInds1, ... for scripts, and each given a short pop when its look
// changes, so the stage just finished catches the eye.
#include <string>
#include <vector>

#include "core/EX_GameManager.h"
#include "core/StageUIManager.h"
#include "platform/TweenEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

class RunStageRow : public ts::Behaviour {
public:
    void onStart() override {
        StageUIManager* row = gameObject().getComponent<StageUIManager>();
        if (!row || EX_GameManager::Instance()->stageCount < 2) return;
        row->StartStageUIManager();
        looks_.resize(row->stageInds.size());
        for (size_t i = 0; i < row->stageInds.size(); ++i)
            if (ts::GameObject* ind = row->stageInds[i].get()) {
                ind->setName("stageInds" + std::to_string(i));
                looks_[i] = look(*ind);
            }
    }

    void onUpdate() override {
        StageUIManager* row = gameObject().getComponent<StageUIManager>();
        if (!row) return;
        for (size_t i = 0; i < looks_.size() && i < row->stageInds.size(); ++i) {
            ts::GameObject* ind = row->stageInds[i].get();
            if (!ind || look(*ind) == looks_[i]) continue;
            looks_[i] = look(*ind);
            pop(*ind);
        }
    }

private:
    static constexpr float kPopUp = 0.12f, kPopBack = 0.3f;  // s
    std::vector<std::string> looks_;  // each indicator's sprite as last seen

    static const std::string& look(const ts::GameObject& ind) {
        static const std::string none;
        const auto* image = ind.getComponent<ts::Image>();
        return image ? image->sprite : none;
    }

    static void pop(ts::GameObject& ind) {
        auto* rect = ind.getComponent<ts::UiRect>();
        if (!rect) return;
        ts::Ref<ts::UiRect> r(rect);
        auto get = [r] { return r ? r->scale : 1.0f; };
        auto set = [r](float s) {
            if (ts::UiRect* x = r.get()) x->scale = s;
        };
        ts::Tweens().killTarget(ind);
        rect->scale = 1.0f;
        ts::TweenDef up = ts::TweenDef::value(get, set, 1.35f, kPopUp, &ind);
        up.ease = ts::Ease::OutQuad;
        ts::Tweens().start(up).onComplete([get, set, anchor = ts::Ref<ts::Object>(&ind)] {
            if (!anchor.get()) return;
            ts::TweenDef back = ts::TweenDef::value(get, set, 1.0f, kPopBack, anchor);
            back.ease = ts::Ease::OutBack;
            ts::Tweens().start(back);
        });
    }
};
