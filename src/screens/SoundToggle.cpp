/*
 * Reads, flips and saves the sound choice; start and tap both go through apply, keeping output and
 * faces in step.
 */
#include "screens/SoundToggle.h"

#include "platform/PreferenceStore.h"
#include "platform/services/Services.h"

bool SoundToggle::stored() { return ts::Prefs().getInt(kKey, 1) != 0; }

void SoundToggle::onStart() {
    apply(stored());
    // Asked for even while sound is off, as SoundButton never asks again.
    ts::Sound().setMusic(true);
}

void SoundToggle::SoundButton() {
    const bool on = !stored();
    ts::Prefs().setInt(kKey, on ? 1 : 0);
    apply(on);
}

void SoundToggle::apply(bool on) {
    ts::Sound().setEnabled(on);
    if (ts::GameObject* face = soundActiveSprite.get()) face->setActive(on);
    if (ts::GameObject* face = soundDeactiveSprite.get()) face->setActive(!on);
}
