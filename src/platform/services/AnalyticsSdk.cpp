#include "platform/services/AnalyticsSdk.h"

#include "platform/Json.h"

namespace ts {

AnalyticsSdk::~AnalyticsSdk() {
    if (file_) std::fclose(file_);
}

void AnalyticsSdk::record(AnalyticsEvent e) {
    e.time = now_ ? now_() : 0.0;
    if (onRecorded) onRecorded(e);
    if (file_) {
        // The keys in alphabetical order, as the event files have always had them.
        Json j;
        j["data"] = e.data ? Json(*e.data) : Json(nullptr);
        j["kind"] = e.kind;
        j["level"] = e.level ? Json(*e.level) : Json(nullptr);
        j["name"] = e.name;
        j["time"] = e.time;
        std::fprintf(file_, "%s\n", j.dump().c_str());
        std::fflush(file_);
    }
    if (events_.size() < 100000) events_.push_back(std::move(e));
}

std::vector<AnalyticsEvent> AnalyticsSdk::take() {
    std::vector<AnalyticsEvent> out;
    out.swap(events_);
    return out;
}

bool AnalyticsSdk::setFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    return file_ != nullptr;
}

int AnalyticsSdk::getInt(const std::string& key, int def) const {
    auto it = remote_.find(key);
    return it != remote_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : def;
}

float AnalyticsSdk::getFloat(const std::string& key, float def) const {
    auto it = remote_.find(key);
    if (it == remote_.end()) return def;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return def;
}

std::string AnalyticsSdk::getString(const std::string& key, const std::string& def) const {
    auto it = remote_.find(key);
    return it != remote_.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                    : def;
}

void AnalyticsSdk::notifyInitialized() {
    auto subs = onInitialized;
    for (auto& f : subs) f();
}
void AnalyticsSdk::notifyOpen(bool gdpr) {
    auto subs = onOpen;
    for (auto& f : subs) f(gdpr);
}
void AnalyticsSdk::notifyRemoteConfigLoaded() {
    auto subs = onRemoteConfigLoaded;
    for (auto& f : subs) f();
}

}  // namespace ts
