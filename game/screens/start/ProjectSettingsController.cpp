/*
 * Shows or hides the sound switch from the published core settings, once in Start and again on
 * every settings update. A click goes the other way, from the audio service into the save and the
 * audio player.
 */
#include "game/screens/start/ProjectSettingsController.h"

#include "game/audio/AudioPlayer.h"
#include "game/save/BucketGameplay.h"
#include "platform/engine/GameObject.h"
#include "sdk/core/UI/UIAnimator.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AudioAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/settings/GameSettings.h"
#include "sdk/settings/GameSettingsEvents.h"

void ProjectSettingsController::SetSoundToggle(ZRCore::UI::UIAnimator* soundToggle) noexcept {
    m_soundToggle = soundToggle;
}

void ProjectSettingsController::Awake() {
    m_settingsUpdated =
        ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { ShowSoundToggle(); });
}

void ProjectSettingsController::Start() { ShowSoundToggle(); }

void ProjectSettingsController::OnDestroy() { m_settingsUpdated.Reset(); }

void ProjectSettingsController::ShowSoundToggle() {
    if (!m_soundToggle) return;
    // Until core settings are published, a default-constructed Audio record supplies the answer,
    // so the switch follows the SDK's default.
    const auto settings = ZRCore::Umbrella::GameSettingsAccess::PublishedCoreSettings();
    m_soundToggle->gameObject()->SetActive(settings ? settings->Audio().EnableSFX()
                                                    : ZRGameSettings::Audio().EnableSFX());
}

// The state is read from the service, not inverted here, so the service must already hold the new
// value when this runs. The save and the player receive the same value.
void ProjectSettingsController::ToggleClicked() {
    const auto* audio = ZRCore::Umbrella::Audio();
    // Without the audio service sound stays on, as the game counts it at start.
    const bool enabled = !audio || audio->SFXEnabled();
    BucketGameplay::SetAudioEnabled(enabled);
    AudioPlayer::EnableAudio(enabled);
}
