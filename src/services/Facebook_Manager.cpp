/*
 * Keeps one instance alive across scene loads, destroys a later duplicate before it reaches the
 * SDK, and activates the app only once the SDK is initialized.
 */
#include "services/Facebook_Manager.h"
#include "platform/services/Services.h"
#include "platform/SceneManager.h"

void Facebook_Manager::onCreate() {
    if (Instance && Instance.get() != this) {
        ts::Scenes().destroy(gameObject());
        return;
    }
    Instance = this;
    gameObject().keepAcrossLoads();
    ts::SocialSdk& social = ts::Sdks().social;
    if (social.isInitialized())
        social.activateApp();
    else
        social.initialize([&social] { social.activateApp(); });
}
