#pragma once
// The stage indicators of a level: a centred row, 30 of the row's units apart, the current
// stage in one look and finished ones in another. The prefab and both looks come from the
// scene; one it did not set is logged (SceneWiring.h) and the row goes without it.
#include <string>
#include <vector>

#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "services/Singleton.h"

class StageUIManager final : public Singleton<StageUIManager> {
public:
    int stageCount = 0;
    const ts::Prefab* stageIndicatorPrefab = nullptr;  // an Image with a TextLabel on its first child
    std::string completedSprite;
    std::string currentSprite;
    int stageNumber = 0;
    std::vector<ts::Ref<ts::GameObject>> stageInds;

    void StartStageUIManager();
    void NextStage();
    void Finish();

private:
    void paint(size_t index, const std::string& sprite);
};
