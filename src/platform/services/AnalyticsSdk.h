#pragma once
// Analytics, social and attribution calls as the game makes them. Every call is recorded
// as an event (for tests and the automation protocol) and appended as one JSON line to
// the analytics file when one is set. Also the remote-configuration side of the
// analytics SDK: typed getters and its three notifications.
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
    // Appends to <file> from now on; false when it cannot be opened.
    bool setFile(const std::string& path);
    void setClock(std::function<double()> now) { now_ = std::move(now); }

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
    std::FILE* file_ = nullptr;
};

// The social network's app-events SDK: initialise once, activate the app.
class SocialSdk {
public:
    explicit SocialSdk(AnalyticsSdk& recorder) : recorder_(recorder) {}
    bool isInitialized() const { return initialized_; }
    void initialize(std::function<void()> done);
    void activateApp();

private:
    AnalyticsSdk& recorder_;
    bool initialized_ = false;
};

// The attribution SDK: one tracked event per token. The token is account configuration, so
// the record names the milestone instead and the token never reaches a file.
class AttributionSdk {
public:
    explicit AttributionSdk(AnalyticsSdk& recorder) : recorder_(recorder) {}
    void trackEvent(const std::string& token, const std::string& milestone) {
        if (sent_.size() < 64) sent_.push_back(token);
        recorder_.record({"attribution", milestone, std::nullopt, std::nullopt});
    }
    // What the account would have received (memory only).
    const std::vector<std::string>& sentTokens() const { return sent_; }

private:
    AnalyticsSdk& recorder_;
    std::vector<std::string> sent_;
};

}  // namespace ts
