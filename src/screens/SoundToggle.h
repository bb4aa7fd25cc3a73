#pragma once
// The sound switch beside the haptics one: its button (`SoundButton`) flips the stored
// "SoundActive" (1 on, 0 off), which also starts and stops the background tune. It lives on
// an object of its own, always active, so the stored choice is applied at every scene start
// whatever screen the scene opens on.
#include "platform/Component.h"
#include "platform/GameObject.h"

class SoundToggle : public ts::Behaviour {
public:
    static constexpr const char* kKey = "SoundActive";

    ts::Ref<ts::GameObject> soundActiveSprite;    // face shown while sound is on
    ts::Ref<ts::GameObject> soundDeactiveSprite;  // face shown while it is off

    void SoundButton();
    void onStart() override;  // applies the stored choice and asks for the tune

private:
    static bool stored();  // any value but 0 reads as on, the default
    void apply(bool on);
};
