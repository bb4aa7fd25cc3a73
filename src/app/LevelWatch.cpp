/*
 * Polls the played level's file from an end-of-frame hook and carries a settled change into the
 * running game. afterFrame compares file stamps and waits for them to hold still, then reread
 * parses the file. A good read goes into the level library and reloads the game scene; a faulty
 * one goes to the log and to showFaults' banner. Both ends print one protocol reply.
 */
#include "app/LevelWatch.h"

#include <algorithm>
#include <filesystem>

#include "core/EX_LevelManager.h"
#include "platform/GameTime.h"
#include "platform/Engine.h"
#include "platform/automation/AutomationProtocol.h"
#include "scenes/GameScenes.h"
#include "content/LevelFolder.h"
#include "scenes/LevelLibrary.h"
#include "content/LevelReader.h"
#include "scenes/UiKit.h"

namespace fs = std::filesystem;

namespace {

constexpr int kGameScene = 1;
// Counts faults, not rows: a wrapped fault takes several rows of the banner.
constexpr size_t kBannerLines = 6;     // faults shown; the log has them all
constexpr size_t kBannerColumns = 46;  // characters of a line at the banner's text size
constexpr float kBannerLineHeight = 40.0f;
constexpr const char* kBanner = "watchBanner";

}  // namespace

void LevelWatch::install(ts::Engine& engine, ts::AutomationProtocol& protocol) {
    // The hook's lambda owns the watch through this shared pointer, so it lives as long as the
    // hook does.
    std::shared_ptr<LevelWatch> watch(new LevelWatch(engine, protocol));
    engine.addEndOfFrameHook([watch] { watch->afterFrame(); });
}

LevelWatch::Stamp LevelWatch::stampOf(const std::string& path) {
    std::error_code ec;
    Stamp s;
    const fs::file_time_type modified = fs::last_write_time(path, ec);
    // A file that cannot be looked at gives a stamp with `exists` false, so its vanishing counts
    // as a change too.
    if (ec) return s;
    s.size = fs::file_size(path, ec);
    if (ec) return s;
    s.exists = true;
    s.modified = static_cast<int64_t>(modified.time_since_epoch().count());
    return s;
}

void LevelWatch::afterFrame() {
    // The level is known from the frame it is placed, so an edit right after still counts.
    if (!levels_ && engine_.scenes().activeSceneIndex() == kGameScene)
        levels_ = EX_LevelManager::Existing();
    const EX_LevelManager* levels = levels_.get();
    const EX_Level* level = levels ? levels->_currentLevel : nullptr;
    if (!level) return;
    // Another level was placed: its file's present stamp becomes the baseline, and a change still
    // pending on the former file is dropped.
    if (level->source != file_) {
        file_ = level->source;
        seen_ = stampOf(file_);
        changing_ = false;
        sinceLook_ = 0.0f;
        return;
    }
    sinceLook_ += engine_.time().unscaledDeltaTime();
    if (sinceLook_ < kLookEvery) return;
    sinceLook_ = 0.0f;
    const Stamp now = stampOf(file_);
    // Back at the known stamp, so a change noticed at the last look is forgotten.
    if (now == seen_) {
        changing_ = false;
        return;
    }
    // An editor may still be writing: read it once it has held still for one look.
    if (!changing_ || !(now == changed_)) {
        // A stamp that moved again since the last look restarts the wait. With looks 0.25 s apart,
        // a single save is read about 0.25 to 0.5 s after it lands.
        changed_ = now;
        changing_ = true;
        return;
    }
    changing_ = false;
    // Taken over before the read and whatever its outcome, so a faulty file is reported once per
    // save and not at every look.
    seen_ = now;
    reread(levels->_currentLevelIndex);
}

void LevelWatch::reread(int index) {
    const LevelReadResult read = LevelReader::read(readLevelFile(file_));
    std::vector<std::string> faults;
    for (const LevelFault& f : read.faults) faults.push_back(f.format(file_));
    ts::Json reply;
    reply["watch"] = faults.empty() ? "reloaded" : "faults";
    reply["file"] = file_;
    if (!faults.empty()) {
        for (const std::string& f : faults) engine_.log().error(f);
        engine_.log().error(file_ + ": not reloaded, the level on screen plays on");
        reply["faults"] = faults;
        showFaults(faults);
    } else {
        engine_.log().info(file_ + ": changed, level reloaded");
        // The new level and the index to replay are both set before the scene load is requested,
        // since the reloaded scene starts from them.
        gameLevelLibrary().replace(static_cast<size_t>(index), read.level);
        EX_LevelManager::replayOnce = index;
        engine_.scenes().loadScene(kGameScene);
    }
    protocol_.print(reply);
}

void LevelWatch::showFaults(const std::vector<std::string>& faults) {
    // The file's name stands for its path, and long faults wrap, so the text keeps a size
    // that reads on a phone.
    const std::string name = fs::path(file_).filename().string();
    std::vector<std::string> lines{"Not reloaded: " + name + " has faults"};
    for (size_t i = 0; i < faults.size() && i < kBannerLines; ++i) {
        // Each fault was formatted with file_ in front; cutting that many characters off swaps the
        // path for the bare name.
        std::string rest = name + faults[i].substr(file_.size());
        for (bool first = true; !rest.empty(); first = false) {
            // Breaks at the last space at or before index 46: a 60-character text with spaces at
            // 40 and 50 breaks at 40 and leaves 19 for the next row.
            size_t cut = rest.size() <= kBannerColumns ? rest.size() : rest.rfind(' ', kBannerColumns);
            if (cut == std::string::npos || cut == 0) cut = std::min(rest.size(), kBannerColumns);
            lines.push_back((first ? "" : "    ") + rest.substr(0, cut));
            rest.erase(0, std::min(rest.size(), cut + 1));
        }
    }
    if (faults.size() > kBannerLines)
        lines.push_back("... and " + std::to_string(faults.size() - kBannerLines) + " more (see the log)");
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    // Three rows give 48 + 3 * 40 = 168; from 27 rows on the cap of 1100 holds.
    const float height = std::min(48.0f + kBannerLineHeight * static_cast<float>(lines.size()), 1100.0f);

    // One banner at a time: a later save with faults brings it back with the new ones.
    if (ts::GameObject* old = engine_.scenes().findByName(kBanner)) engine_.scenes().destroyImmediate(*old);
    ts::GameObject& banner = ui::rect(kBanner, nullptr, ui::at(ui::kTop, {0.0f, -20.0f}, {1040.0f, height}));
    ui::image(banner, {0.45f, 0.06f, 0.08f, 0.94f}, 28.0f);
    ui::text("watchBannerText", &banner.transform(), ui::at(ui::kTopLeft, {30.0f, -24.0f}, {860.0f, height - 48.0f}),
             text, 32.0f, ui::color::white, ts::TextAlign::Left);
    // The button's callback keeps a Ref and tests it, because a later faulty save may have
    // destroyed this banner already.
    ts::Ref<ts::GameObject> shown = &banner;
    ui::button("DismissWatchBanner", &banner.transform(), ui::at(ui::kTopRight, {-20.0f, -20.0f}, {120.0f, 120.0f}),
               ui::color::card, "OK", 44.0f, [shown] {
                   if (ts::GameObject* go = shown.get()) ts::Scenes().destroy(*go);
               });
}
