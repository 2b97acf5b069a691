/*
 * Keeps no state of its own: the audio service's music switch decides what is shown. A press
 * writes the service first and UpdateVisuals then reads it back, so the visible object follows
 * what the service reports.
 */
#include "kit/Widgets/SoundToggleWidget.h"

#include <string>

#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AudioAccess.h"

namespace ZRGameplay {

namespace {

// The facade's audio part exists only once start-up has reached audio.
ZRCore::Umbrella::AudioAccess* Audio(const char* operation) {
    ZRCore::Umbrella::AudioAccess* audio = ZRCore::Umbrella::Audio();
    if (!audio)
        ZRCore::Debugging::Debugger::Warning(std::string("SoundToggleWidget ") + operation + " - no audio service",
                                             SharedSystems::AUDIO);
    return audio;
}

}  // namespace

void SoundToggleWidget::Start() { UpdateVisuals(); }

void SoundToggleWidget::OnMusicTooglePressed() {
    ZRCore::Umbrella::AudioAccess* audio = Audio("OnMusicTooglePressed");
    if (!audio) return;
    // Only the music switch is read and effects follow it, so music on with effects off becomes
    // both off, not a swap.
    const bool enabled = !audio->MusicEnabled();
    audio->SetMusicEnabled(enabled);
    audio->SetSFXEnabled(enabled);
    UpdateVisuals();
}

void SoundToggleWidget::UpdateVisuals() const {
    ZRCore::Umbrella::AudioAccess* audio = Audio("UpdateVisuals");
    // Without the service neither object is touched, so both stay as the scene set them.
    if (!audio) return;
    const bool enabled = audio->MusicEnabled();
    m_on->SetActive(enabled);
    m_off->SetActive(!enabled);
}

}  // namespace ZRGameplay
