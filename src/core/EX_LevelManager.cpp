/*
 * Turns saved progress into a placed level: the stored number is clamped, reported if it is a
 * milestone, then used as an index into the level list. Past the list's end a random level is
 * drawn, and the saved number stays as it was.
 */
#include "core/EX_LevelManager.h"
#include "platform/GameTime.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <climits>
#include <utility>

int EX_LevelManager::StoredLevel() {
    const int stored = ts::Prefs().getInt("level", 0);
    const int level = std::clamp(stored, 0, INT_MAX - 1);
    if (level != stored)
        ts::Log().warning("Saved level " + std::to_string(stored) + " is out of range; level " +
                          std::to_string(level + 1) + " is played");
    return level;
}

void EX_LevelManager::onCreate() {
    currentLevelNumber = StoredLevel();

    static constexpr int kMilestones[] = {9, 19, 29, 39, 49};
    for (int i = 0; i < 5; ++i)
        if (currentLevelNumber == kMilestones[i])
            ts::Sdks().attribution.trackEvent(milestoneTokens[i], "level_" + std::to_string(kMilestones[i] + 1));

    if (LevelCount() == 0) {
        ts::Log().error("No levels to play: the level list is empty (check the levels folder)");
    } else {
        // Reading the request also clears it, so it serves one creation even when its index is out
        // of range. With 10 levels and no request, saved 9 places index 9 and saved 10 draws at
        // random.
        const int replay = std::exchange(replayOnce, -1);
        const int index = replay >= 0 && replay < LevelCount() ? replay
                          : currentLevelNumber < LevelCount()  ? currentLevelNumber
                                                               : ts::Rng().range(0, LevelCount());
        if (EX_Level* level = LoadLevel(index)) level->InitiliazeLevel();
    }
    ts::Time().setTimeScale(1.0f);
}
