/*
 * Creates the run's objects and connects them by reference. The prefabs are registered first,
 * because the game manager is handed the bill and pile bill. The character and the finish follow,
 * since their parts fill the fields of the manager, the popups, the column counter and the track
 * fit.
 */
#include "core/EX_GameManager.h"
#include "run/RunColumnCounter.h"
#include "run/RunMoneyFeedback.h"
#include "run/RunPopups.h"
#include "scenes/RunHookWiring.h"
#include "scenes/RunParts.h"
#include "scenes/RunPrefabs.h"
#include "scenes/RunTrackFit.h"
#include "scenes/SceneParts.h"
#include "scenes/UiKit.h"
#include "world/PlayerRunnerController.h"

void buildRunWorld() {
    RunPrefabs::registerAll();
    const RunCharacter character = buildCharacter();
    buildCameraRig(character.player->transform());
    const RunFinish finish = buildFinish();

    ts::GameObject& cashParent = ts::GameObject::create("cashParent");
    // The position is copied once. cashParent is created without a parent, so it does not follow
    // cashBase afterwards.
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
    wireRunHooks(gm);

    auto& popups = ts::GameObject::create("RunPopups").addComponent<RunPopups>();
    popups.keepClearOf = {character.moneyText, character.finishMoneyText};
    popups.bottomSpace = ui::kBannerSpace;
    wireMoneyFeedback(gm, popups);
    auto& column = ts::GameObject::create("RunColumnCounter").addComponent<RunColumnCounter>();
    column.runTag = character.moneyText;
    // This is the same badge the manager holds as finishMultiplyMoneyIndicator, so both work on
    // one object.
    column.counter = character.finishMoneyBadge;
    column.plate = character.finishPlate;
    column.seat = &character.player->transform();
    column.popups = &popups;

    auto& fit = ts::GameObject::create("RunTrackFit").addComponent<RunTrackFit>();
    // RunTrackFit::onCreate() reads these three references, so they must be set before it runs.
    fit.finishArea = finish.area;
    fit.sweeper = finish.sweeper;
    fit.gameManager = &gm;
}
