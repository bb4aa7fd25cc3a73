/*
 * Reports social calls through the shared analytics recorder; repeated initialisation is recorded
 * once but still calls back.
 */
#include "platform/services/SocialSdk.h"

namespace ts {

void SocialSdk::initialize(std::function<void()> done) {
    if (!initialized_) {
        initialized_ = true;
        recorder_.record({"social", "initialize", std::nullopt, std::nullopt});
    }
    if (done) done();
}

void SocialSdk::activateApp() { recorder_.record({"social", "activate_app", std::nullopt, std::nullopt}); }

}  // namespace ts
