// The fixtures build their scenes by hand, so the game's upward calls are wired once for the
// whole run, as registerGameScenes does in the game.
#include <gtest/gtest.h>

#include "scenes/GameHooks.h"

namespace {

class WiredGameHooks : public testing::Environment {
public:
    void SetUp() override { wireGameHooks(); }
};

[[maybe_unused]] testing::Environment* const kWired = testing::AddGlobalTestEnvironment(new WiredGameHooks);

}  // namespace
