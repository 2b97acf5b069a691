/*
 * Plays a catalogue clip through the facade's audio part, looking that part up on each call
 * instead of keeping a pointer to it.
 */
#include "sdk/services/UserInterface/UISound.h"

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AudioAccess.h"

namespace ZRUserInterface {

bool UISound::Play(Clip clip) {
    auto* audio = ZRCore::Umbrella::Audio();
    const ZRAudio::AudioSoundList* soundList = audio ? audio->AudioSoundList() : nullptr;
    // The order matters: clip is a member pointer and can be applied only once the catalogue is
    // known to exist.
    if (!soundList || !(soundList->*clip).audioClip.Get()) return false;
    audio->PlaySFX(&(soundList->*clip), 0, true, false, nullptr, ZRAudio::AudioManager::CHANNEL_SFX, 1.0f);
    return true;
}

void UISound::Stop() {
    if (auto* audio = ZRCore::Umbrella::Audio()) audio->Stop(ZRAudio::AudioManager::CHANNEL_SFX);
}

}  // namespace ZRUserInterface
