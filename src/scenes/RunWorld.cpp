#include "core/EX_GameManager.h"
#include "platform/Engine.h"
#include "scenes/LevelLayout.h"
#include "scenes/RunParts.h"
#include "scenes/RunPrefabs.h"
#include "scenes/SceneParts.h"
#include "world/CameraFollow.h"
#include "world/PlayerRunnerController.h"

namespace {

constexpr float kTrackWithoutLevel = 200.0f;  // with no playable level the run is an empty track

}  // namespace

void buildRunWorld() {
    RunPrefabs::registerAll();
    const LevelLayout* layout = ts::Scenes().findObjectOfType<LevelLayout>();
    const float trackLength = layout ? layout->file->trackLength : kTrackWithoutLevel;

    buildTrack(trackLength);
    const RunCharacter character = buildCharacter();
    buildCameraRig(character.player->transform());
    const RunFinish finish = buildFinish(trackLength);
    if (layout && layout->file->tutorialHand) buildTutorialHand();

    ts::GameObject& cashParent = ts::GameObject::create("cashParent");
    cashParent.transform().setPosition(character.cashBase->transform().position());

    auto& gm = ts::GameObject::create("EX_GameManager").addComponent<EX_GameManager>();
    gm.stageCount = layout ? layout->file->stageCount() : 1;
    gm.cashBase = character.cashBase;
    gm.cashParent = &cashParent;
    gm.cashGO = RunPrefabs::pileBill();
    gm.cashHolderPrefab = RunPrefabs::bill();
    gm.moneyText = finish.pileCount;
    gm.finishAtm = &finish.finishAtm->transform();
    gm.playerRunnerController = character.controller;
    gm.playerMultiplierTrigger = character.multiplierTrigger;
    gm.Score = character.scoreGroup;
    gm.finishMultiplyMoneyIndicator = character.finishMoneyBadge;
    gm.ingamemonetindicator = character.moneyBadge;
}
