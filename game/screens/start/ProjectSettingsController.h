#pragma once
// The game's side of the settings panel's sound switch: the switch shows only while the remote
// core settings allow sound effects, and a click records the audio service's new state in the
// game's save and applies it to the game's mixer. Main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace ZRCore::UI {
class UIAnimator;
}

class ProjectSettingsController : public engine::MonoBehaviour {
public:
    // Template data: the switch's animator.
    void SetSoundToggle(ZRCore::UI::UIAnimator* soundToggle) noexcept;

    // Bound to the sound switch; the switch itself flips the SDK's setting first.
    void ToggleClicked();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowSoundToggle();

    engine::Ref<ZRCore::UI::UIAnimator> m_soundToggle;
    ZRCore::Subscription m_settingsUpdated;
};
