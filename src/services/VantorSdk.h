#pragma once
// Listens to the analytics SDK; when its remote configuration loads, caches every
// design parameter of kDesignParams in the preference store (absent keys store the
// defaults). Values are cached as sent: the design-parameter read checks their ranges.
#include "platform/GameObject.h"

class VantorSdk final : public ts::Behaviour {
public:
    void onStart() override;
    void OnInitialized();
    void OnOpen(bool gdprRequired);
    void OnRemoteConfigLoaded();

private:
    bool subscribed_ = false;
};
