#include "core/EX_GameManager.h"
#include "core/StageUIManager.h"
#include "core/Tags.h"
#include "run/RunStageRow.h"
#include "world/GameSprites.h"
#include "scenes/UiKit.h"
#include "scenes/UiParts.h"
#include "screens/EX_UIManager.h"
#include "screens/RunProgressFeed.h"
#include "platform/Resources.h"

namespace {

using namespace ui;

// The row keeps the spacing of its indicators in units of its own (30 a step) and is
// shown at this size, so a stage reads at a glance on a phone.
constexpr float kRowScale = 3.0f;
constexpr float kMark = 26.0f;  // an indicator's side, in row units

// One indicator: its mark, with the stage number on its first child.
ts::GameObject& stageIndicator(ts::Transform* parent) {
    ts::GameObject& ind = rect("stageIndicator", parent, at(kCenter, {0.0f, 0.0f}, {kMark, kMark}));
    image(ind, color::white, 0.0f, kStageAheadMark);
    label(stretch("number", &ind.transform()), "1", 12.0f);
    return ind;
}

void progressBar(EX_UIManager& ui, ts::Transform* parent) {
    ts::GameObject& bar = rect("progressionSlider", parent, at(kTop, {0.0f, -178.0f}, {440.0f, 26.0f}));
    image(bar, color::panel, 13.0f);
    auto& slider = bar.addComponent<ts::Slider>();
    slider.fillColor = color::gold;
    slider.handleColor = color::white;
    ui.progressionSlider = &slider;

    auto& feed = bar.addComponent<RunProgressFeed>();
    feed.player = EX_GameManager::Instance()->playerRunnerController;
    if (ts::GameObject* line = ts::Scenes().findWithTag(Tags::Finish)) feed.finishLine = &line->transform();
}

void stageRow(ts::Transform* parent) {
    ts::GameObject& holder = rect("stageRow", parent, at(kTop, {0.0f, -212.0f}, {0.0f, 0.0f}));
    holder.getComponent<ts::UiRect>()->scale = kRowScale;
    ts::GameObject& row = rect("StageUIManager", &holder.transform(), at(kCenter, {0.0f, -kMark * 0.5f}, {0.0f, 0.0f}));
    auto& stages = row.addComponent<StageUIManager>();
    static const ts::Prefab indicator{"stageIndicator", stageIndicator};
    stages.stageIndicatorPrefab = &indicator;
    stages.currentSprite = kStageCurrentMark;
    stages.completedSprite = kStageDoneMark;
    row.addComponent<RunStageRow>();
}

}  // namespace

ts::GameObject& buildRunProgress(GameUi& g, ts::Transform* playUi) {
    ts::GameObject& group = stretch("runProgress", playUi);
    progressBar(g.ui, &group.transform());
    stageRow(&group.transform());
    return group;
}
