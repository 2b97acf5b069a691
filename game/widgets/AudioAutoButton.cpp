/*
 * Checks once a frame, cheapest conditions first, whether a press should click, and sends the
 * catalogue's sound to the audio service.
 */
#include "game/widgets/AudioAutoButton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Selectable.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AudioAccess.h"

namespace {

[[nodiscard]] bool SelectionClicks() {
    const engine::ui::EventSystem* eventSystem = engine::ui::EventSystem::current();
    const engine::GameObject* selected = eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
    // The tag is read from the selected object itself, so tagging a parent does not silence its
    // children.
    return selected && selected->GetComponent<engine::ui::Selectable>() &&
           !selected->CompareTag(AudioAutoButton::DONT_TRIGGER_AUTO_SOUND_TAG);
}

}  // namespace

void AudioAutoButton::LateUpdate() {
    ZRCore::Umbrella::AudioAccess* audio = ZRCore::Umbrella::Audio();
    // GetMouseButtonDown holds only in the frame of the press, so holding the button does not
    // repeat the click.
    if (!audio || !audio->SFXEnabled() || !engine::Input::GetMouseButtonDown(0)) return;
    const ZRAudio::AudioSoundList* sounds = audio->AudioSoundList();
    if (!sounds || !sounds->AutoButton.audioClip.Get() || !SelectionClicks()) return;
    audio->PlayOneShotSFX(&sounds->AutoButton, 1.0f, ZRAudio::AudioManager::CHANNEL_SFX, 1.0f);
}
