#pragma once
// The analytics SDK as the game calls it. Every call is recorded as an event (for tests and
// the automation protocol) and appended as one JSON line to the analytics file when one is
// set; the social and attribution SDKs record through it too. Also its remote-configuration
// side: typed getters and its three notifications.
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ts {

struct AnalyticsEvent {
    std::string kind;                 // level_start, level_complete, level_fail, custom, social, attribution
    std::string name;                 // custom event name, social call, attribution token
    std::optional<int> level;
    std::optional<std::string> data;  // custom data of the parameter record
    double time = 0;                  // seconds of game time
};

class AnalyticsSdk {
public:
    ~AnalyticsSdk();

    void levelStarted(int level) { record({"level_start", "", level, std::nullopt}); }
    void levelCompleted(int level) { record({"level_complete", "", level, std::nullopt}); }
    void levelFailed(int level) { record({"level_fail", "", level, std::nullopt}); }
    void customEvent(const std::string& name, int level, std::optional<std::string> customData = std::nullopt) {
        record({"custom", name, level, std::move(customData)});
    }
    void record(AnalyticsEvent e);
    std::vector<AnalyticsEvent> take();
    // Appends to <file> from now on; false, with `error` saying why, when it cannot be opened.
    // At kRotateBytes the file becomes olderFile(path) (replacing the one before) and a new
    // one starts, so the two hold the newest events and never more than twice the size.
    bool setFile(const std::string& path, std::string& error);
    static constexpr size_t kRotateBytes = 2 * 1024 * 1024;
    static std::string olderFile(const std::string& path);  // analytics.jsonl -> analytics.1.jsonl
    void setClock(std::function<double()> now) { now_ = std::move(now); }
    // Sees every event as it is recorded, time set (the live client's queue); empty: none.
    std::function<void(const AnalyticsEvent&)> onRecorded;

    // Remote configuration.
    using RemoteValue = std::variant<int, float, std::string>;
    int getInt(const std::string& key, int def) const;
    float getFloat(const std::string& key, float def) const;
    std::string getString(const std::string& key, const std::string& def) const;
    void setRemoteValue(const std::string& key, RemoteValue v) { remote_[key] = std::move(v); }
    void clearRemote() { remote_.clear(); }

    // Notifications, in the order the SDK sends them.
    std::vector<std::function<void()>> onInitialized;
    std::vector<std::function<void(bool gdprRequired)>> onOpen;
    std::vector<std::function<void()>> onRemoteConfigLoaded;
    void notifyInitialized();
    void notifyOpen(bool gdprRequired);
    void notifyRemoteConfigLoaded();

private:
    std::vector<AnalyticsEvent> events_;
    std::map<std::string, RemoteValue> remote_;
    std::function<double()> now_;
    void rotate();

    std::FILE* file_ = nullptr;
    std::string path_;
    size_t fileBytes_ = 0;
};

}  // namespace ts
