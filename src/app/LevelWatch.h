#pragma once
// `--watch`: the file of the level being played is looked at four times a second (its
// modification time and size; no file-system events needed, so it builds everywhere). Once
// a change has held for one look, the file is read again: a good one replaces the level and
// the game scene reloads at the level's start; one with faults leaves the running level as
// it is and shows its faults (file:line) in a banner the player can dismiss, and in the log.
// Each outcome is a `watch` reply of the automation protocol (docs/automation.md).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"

class EX_LevelManager;
namespace ts {
class AutomationProtocol;
class Engine;
}  // namespace ts

class LevelWatch {
public:
    // Watches from the next frame on, for as long as the engine runs.
    static void install(ts::Engine& engine, ts::AutomationProtocol& protocol);

    static constexpr float kLookEvery = 0.25f;  // real seconds

private:
    struct Stamp {
        bool exists = false;
        int64_t modified = 0;
        uintmax_t size = 0;
        bool operator==(const Stamp& o) const { return exists == o.exists && modified == o.modified && size == o.size; }
    };

    LevelWatch(ts::Engine& engine, ts::AutomationProtocol& protocol) : engine_(engine), protocol_(protocol) {}
    static Stamp stampOf(const std::string& path);
    void afterFrame();
    void reread(int index);
    void showFaults(const std::vector<std::string>& faults);

    ts::Engine& engine_;
    ts::AutomationProtocol& protocol_;
    ts::Ref<EX_LevelManager> levels_;  // the game scene's, until the next load
    float sinceLook_ = 0.0f;
    std::string file_;   // the played level's file
    Stamp seen_;         // as it was placed or last read
    Stamp changed_;      // a change seen at the last look, not yet read
    bool changing_ = false;
};
