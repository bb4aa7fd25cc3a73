/*
 * Subscribes once to three analytics callbacks and, when the remote configuration arrives, copies
 * the design parameters into the preference store. Each value is read with the field DPManager
 * currently holds as its fallback. Those fields are not changed here, so a fresh value reaches the
 * stored cache and not the running DPManager.
 */
#include "services/VantorSdk.h"

#include <iterator>
#include <vector>

#include "services/DesignParams.h"
#include "platform/services/Services.h"
#include "platform/PreferenceStore.h"

void VantorSdk::onStart() {
    // A second onStart would otherwise append the three callbacks again and run each handler twice
    // per event.
    if (subscribed_) return;
    subscribed_ = true;
    auto& sdk = ts::Sdks().analytics;
    // The SDK outlives this object: every subscription checks the object is still there.
    ts::Ref<VantorSdk> self(this);
    sdk.onInitialized.push_back([self] {
        if (auto* s = self.get()) s->OnInitialized();
    });
    sdk.onOpen.push_back([self](bool gdpr) {
        if (auto* s = self.get()) s->OnOpen(gdpr);
    });
    sdk.onRemoteConfigLoaded.push_back([self] {
        if (auto* s = self.get()) s->OnRemoteConfigLoaded();
    });
}

void VantorSdk::OnInitialized() { ts::Log().info("Vantor SDK Initialized"); }

void VantorSdk::OnOpen(bool gdprRequired) {
    ts::Log().info(std::string("Vantor Open Result, we can start the game or show gdpr -> ") +
                   (gdprRequired ? "True" : "False"));
}

void VantorSdk::OnRemoteConfigLoaded() {
    auto& remote = ts::Sdks().analytics;
    DPManager* dp = DPManager::Instance();
    // All reads first, then all writes, as one refresh.
    std::vector<std::variant<int, float, std::string>> values;
    values.reserve(std::size(kDesignParams));
    for (const DesignParam& p : kDesignParams) {
        // The type held in p.field picks the getter; `dp->**f` takes the member pointer out of the
        // variant, then reads that field of dp.
        if (auto* f = std::get_if<int DPManager::*>(&p.field))
            values.emplace_back(remote.getInt(p.remoteKey, dp->**f));
        else if (auto* g = std::get_if<float DPManager::*>(&p.field))
            values.emplace_back(remote.getFloat(p.remoteKey, dp->**g));
        else
            values.emplace_back(remote.getString(p.remoteKey, dp->*std::get<std::string DPManager::*>(p.field)));
    }
    auto& prefs = ts::Prefs();
    for (size_t i = 0; i < values.size(); ++i) {
        // values[i] was pushed for kDesignParams[i], so the shared index pairs each value with its
        // key.
        const char* key = kDesignParams[i].prefKey;
        if (auto* v = std::get_if<int>(&values[i]))
            prefs.setInt(key, *v);
        else if (auto* f = std::get_if<float>(&values[i]))
            prefs.setFloat(key, *f);
        else
            prefs.setString(key, std::get<std::string>(values[i]));
    }
}
