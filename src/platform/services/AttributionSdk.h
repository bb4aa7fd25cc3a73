#pragma once
// The attribution SDK: one tracked event per token. The token is account configuration, so
// the record names the milestone instead and the token never reaches a file.
#include <string>
#include <vector>

#include "platform/services/AnalyticsSdk.h"

namespace ts {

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
