/*
 * Registers readers that answer the protocol's state fields from the live game objects. Each
 * reader looks up its manager again when it is called, so it keeps no pointer across scene loads
 * and gives null while that manager does not exist. Fields of the game manager share one wrapper,
 * the level number has its own lookup, and the screen fields are added last by a separate call.
 */
#include "app/GameAutomation.h"

#include "app/UiAutomation.h"
#include "core/EX_GameManager.h"
#include "core/EX_LevelManager.h"
#include "platform/automation/AutomationProtocol.h"
#include "world/PlayerRunnerController.h"

namespace {

// A field of the scene's game manager, null when there is none.
template <class F>
ts::AutomationProtocol::StateField gameField(F read) {
    // The lambda keeps its own copy of read, because it is called after gameField has returned.
    return [read]() -> ts::Json {
        auto* gm = EX_GameManager::Existing();
        return gm ? read(*gm) : ts::Json(nullptr);
    };
}

}  // namespace

void registerGameAutomation(ts::AutomationProtocol& protocol) {
    // The order docs/automation.md gives; the engine's own fields among the game's.
    protocol.orderStateFields({"frame", "time", "scene", "state", "level", "handScore", "carried", "coins",
                               "atmCollectedMoney", "multiply", "player", "uiInput"});
    protocol.registerStateField("state", gameField([](EX_GameManager& gm) -> ts::Json {
                                    return stateName(static_cast<int>(gm.state));
                                }));
    protocol.registerStateField("level", []() -> ts::Json {
        auto* lm = EX_LevelManager::Existing();
        return lm ? ts::Json(lm->currentLevelNumber) : ts::Json(nullptr);
    });
    protocol.registerStateField("handScore", gameField([](EX_GameManager& gm) { return ts::floatJson(gm.handScore); }));
    // The number of entries in moneys, not their worth.
    protocol.registerStateField("carried", gameField([](EX_GameManager& gm) -> ts::Json { return gm.moneys.size(); }));
    protocol.registerStateField("atmCollectedMoney",
                                gameField([](EX_GameManager& gm) { return ts::floatJson(gm.atmCollectedMoney); }));
    protocol.registerStateField("multiply", gameField([](EX_GameManager& gm) { return ts::floatJson(gm.multiply); }));
    // A list of x, y and z, or null when the manager exists but its player reference is empty.
    protocol.registerStateField("player", gameField([](EX_GameManager& gm) -> ts::Json {
                                    PlayerRunnerController* player = gm.playerRunnerController.get();
                                    if (!player) return nullptr;
                                    const glm::vec3 p = player->transform().position();
                                    return {ts::floatJson(p.x), ts::floatJson(p.y), ts::floatJson(p.z)};
                                }));
    registerScreenAutomation(protocol);
}
