/*
 * Reads the SDK's switch at each press without changing it, then sets the listener's volume to 1
 * or 0.
 */
#include "game/audio/MuteAudio.h"

#include "platform/engine/audio/AudioListener.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AudioAccess.h"

void MuteAudio::OnTogglePressed() {
    const ZRCore::Umbrella::AudioAccess* audio = ZRCore::Umbrella::Audio();
    engine::AudioListener::SetVolume(audio && audio->SFXEnabled() ? 1.0f : 0.0f);
}
