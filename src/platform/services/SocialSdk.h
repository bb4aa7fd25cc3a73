#pragma once
// The social network's app-events SDK: initialise once, activate the app.
#include <functional>

#include "platform/services/AnalyticsSdk.h"

namespace ts {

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

}  // namespace ts
