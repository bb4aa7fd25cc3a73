#include "core/EX_GameManager.h"
#include "scenes/RunParts.h"
#include "scenes/RunPrefabs.h"
#include "scenes/RunTrackFit.h"
#include "scenes/SceneParts.h"
#include "world/PlayerRunnerController.h"

void buildRunWorld() {
    RunPrefabs::registerAll();
    const RunCharacter character = buildCharacter();
    buildCameraRig(character.player->transform());
    const RunFinish finish = buildFinish();

    ts::GameObject& cashParent = ts::GameObject::create("cashParent");
    cashParent.transform().setPosition(character.cashBase->transform().position());

    auto& gm = ts::GameObject::create("EX_GameManager").addComponent<EX_GameManager>();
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

    auto& fit = ts::GameObject::create("RunTrackFit").addComponent<RunTrackFit>();
    fit.finishArea = finish.area;
    fit.sweeper = finish.sweeper;
    fit.gameManager = &gm;
}
