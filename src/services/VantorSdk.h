#pragma once
// Listens to the analytics SDK; when its remote configuration loads, caches every
// design parameter in the preference store (absent keys store the defaults).
#include <variant>

#include "platform/Engine.h"
#include "services/DPManager.h"

class VantorSdk : public ts::Behaviour {
public:
    void onStart() override;
    void OnInitialized();
    void OnOpen(bool gdprRequired);
    void OnRemoteConfigLoaded();

    // One cached design parameter: remote key, cache key and the default's field.
    struct CachedParam {
        const char* remoteKey;
        const char* prefKey;
        std::variant<int DPManager::*, float DPManager::*, std::string DPManager::*> field;
    };
    static const CachedParam kCachedParams[20];

private:
    bool subscribed_ = false;
};
