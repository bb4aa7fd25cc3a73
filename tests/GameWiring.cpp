// The fixtures build their scenes by hand, so what registerGameScenes sets up before the first
// scene in the game (the upward calls' hooks, the stock models, sounds and stage marks) is set
// up once for the run.
#include <gtest/gtest.h>

#include "core/GameSounds.h"
#include "world/GameSprites.h"
#include "scenes/GameHooks.h"
#include "world/GameModels.h"

namespace {

class GameWiring : public testing::Environment {
public:
    void SetUp() override {
        wireGameHooks();
        registerGameModels();
        registerGameSounds();
        registerGameSprites();
    }
};

[[maybe_unused]] testing::Environment* const kWired = testing::AddGlobalTestEnvironment(new GameWiring);

}  // namespace
