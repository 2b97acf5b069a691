/*
 * Start and each settings update run the same ApplySoundSwitch, which reads both switches afresh.
 */
#include "game/audio/AudioController.h"

#include "game/audio/AudioPlayer.h"
#include "game/save/BucketGameplay.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/settings/GameSettingsEvents.h"

void AudioController::ApplySoundSwitch() {
    const auto settings = ZRCore::Umbrella::GameSettingsAccess::PublishedCoreSettings();
    // Missing settings count as allowed, leaving the saved switch to decide; a remote false mutes
    // whatever the player saved.
    const bool remoteAllows = !settings || settings->Audio().EnableSFX();
    AudioPlayer::EnableAudio(remoteAllows && BucketGameplay::GetAudioEnabled(true));
}

void AudioController::Awake() {
    m_settingsUpdated = ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe(&ApplySoundSwitch);
}

void AudioController::Start() { ApplySoundSwitch(); }
