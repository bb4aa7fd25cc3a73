/*
 * Builds one numbered indicator per stage under this object, then repaints them as the run moves
 * on. StartStageUIManager fills the list that the other calls paint from, so it runs first, and
 * once, since it appends to the list and shifts the row.
 */
#include "core/StageUIManager.h"

#include "core/ChildSlots.h"
#include "core/EX_GameManager.h"
#include "platform/Resources.h"
#include "platform/SceneWiring.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace {
constexpr float kStep = 30.0f;  // row units between indicators
}

void StageUIManager::StartStageUIManager() {
    stageCount = EX_GameManager::Instance()->stageCount;
    const ts::Prefab* indicator = ts::wired(stageIndicatorPrefab, "StageUIManager", "stageIndicatorPrefab");
    // A level without stages shows no row.
    if (stageCount < 1 || !indicator) return;
    for (int i = 0; i < stageCount; ++i) {
        ts::GameObject& ind = indicator->instantiate(&transform());
        if (auto* rect = ind.getComponent<ts::UiRect>()) rect->anchoredPosition.x += kStep * static_cast<float>(i);
        if (auto* label = slotComponent<ts::TextLabel>(ind.transform(), ChildSlots::Label))
            label->text = std::to_string(i + 1);
        stageInds.push_back(&ind);
    }
    // Moves the row left by half its width: three stages sit at 0, 30 and 60, so the shift is 45 -
    // 15 = 30.
    if (auto* rect = gameObject().getComponent<ts::UiRect>())
        rect->anchoredPosition.x -= kStep * 0.5f * static_cast<float>(stageCount) - kStep * 0.5f;
    paint(0, ts::wired(currentSprite, "StageUIManager", "currentSprite"));
}

// stageNumber counts from 0. After the last stage the second paint falls past the end and does
// nothing.
void StageUIManager::NextStage() {
    paint(static_cast<size_t>(stageNumber), ts::wired(completedSprite, "StageUIManager", "completedSprite"));
    paint(static_cast<size_t>(stageNumber) + 1, ts::wired(currentSprite, "StageUIManager", "currentSprite"));
    ++stageNumber;
}

void StageUIManager::Finish() {
    if (!stageInds.empty()) paint(stageInds.size() - 1, ts::wired(completedSprite, "StageUIManager", "completedSprite"));
}

// An index past the row, or an indicator already destroyed, is skipped.
void StageUIManager::paint(size_t index, const std::string& sprite) {
    if (index >= stageInds.size()) return;
    if (ts::GameObject* ind = stageInds[index].get())
        if (auto* image = ind->getComponent<ts::Image>()) image->sprite = sprite;
}
