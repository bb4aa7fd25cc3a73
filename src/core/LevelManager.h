#pragma once
// Generic level list with loading by index; TBase is the concrete manager, TLevel the asset type.
#include <vector>

#include "platform/DebugLog.h"
#include "platform/Random.h"
#include "services/Singleton.h"

template <class TBase, class TLevel>
class LevelManager : public Singleton<TBase> {
public:
    std::vector<TLevel*> levels;  // designed levels in play order; the assets outlive the scene
    TLevel* _currentLevel = nullptr;
    int _currentLevelIndex = 0;

    virtual TLevel* LoadLevel(int index) {
        if (index < 0 || index >= LevelCount()) {
            ts::Log().error("Invalid Level Index");
            return nullptr;
        }
        _currentLevelIndex = index;
        _currentLevel = levels[index];
        return _currentLevel;
    }
    int LevelCount() const { return static_cast<int>(levels.size()); }
    TLevel* LoadRandomLevel() { return LoadLevel(ts::Rng().range(0, LevelCount())); }
    TLevel* RestartLevel() { return LoadLevel(_currentLevelIndex); }
    TLevel* NextLevel() {
        if (_currentLevelIndex < LevelCount() - 1) return LoadLevel(_currentLevelIndex + 1);
        ts::Log().warning("End Of Level Count");
        return LoadLevel(0);
    }
    TLevel* CurrentLevel() const {
        if (!_currentLevel) ts::Log().error("Level is null");
        return _currentLevel;
    }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
};
