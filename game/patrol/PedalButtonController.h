#pragma once
// The accelerator pedal of the patrol screen. Holding it raises AcceleratorPressed and letting go
// AcceleratorReleased; any release of the primary pointer lets go. It fades in and out by its
// canvas group, hides while a plate is scanned, fades out while the aiming joystick on its object
// is dragged, pulses a light haptic every half second while held, and shows a pointing hand until
// its first press, remembered as "pedal_ftue". It never shows on the first level, and on a level
// the player may interact with it shows only once a driver has been let go. Main thread only.

#include <string_view>

#include "game/common/MinigameType.h"
#include "game/common/PlayerChoice.h"
#include "kit/Controls/IControllable.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/PointerEventData.h"

class AnimatorHelper;

namespace ZRGameplay {
class VirtualJoystick;
}

class PedalButtonController : public engine::MonoBehaviour,
                              public ZRGameplay::IJoyControllable,
                              public engine::ui::IPointerDownHandler {
public:
    static constexpr float HAPTIC_ACCELERATE_TIME = 0.5f;
    static constexpr std::string_view ANIM_PEDALBUTTON_PRESSED = "PedalButton-Pressed";
    static constexpr std::string_view ANIM_PEDALBUTTON_RELEASED = "PedalButton-Released";
    // The first level index on which the pedal is offered.
    static constexpr int FTUE_LEVEL = 1;

    // The press; ignored while held.
    void OnPointerDown(const engine::ui::PointerEventData& eventData) override;

    // The joystick: a drag fades the pedal out, its end asks to show it again.
    void ControlStart() override;
    void ControlChanged(engine::Vector2 offset) override;
    void ControlStop() override;

    // The show request; the first one after a scan start is swallowed.
    void FadeIn();
    void FadeOut() noexcept { m_shouldFade = true; }

    [[nodiscard]] bool IsPressed() const noexcept { return m_buttonIsPressed; }
    [[nodiscard]] float SavedAlpha() const noexcept { return m_savedAlpha; }

    // Scene settings.
    void SetFadeSpeed(float fadeSpeed) noexcept { m_fadeSpeed = fadeSpeed; }
    void SetVisuals(engine::ui::CanvasGroup* canvasGroup, AnimatorHelper* animatorHelper, engine::GameObject* ftueHand);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnScannerStarted();
    void OnDecision(PlayerChoice choice, MinigameType type);
    void OnShopShown(bool shown);
    void Release();
    void PlayAnimation(std::string_view state) const;

    float m_fadeSpeed = 2.0f;
    engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
    engine::Ref<AnimatorHelper> m_animatorHelper;
    engine::Ref<engine::GameObject> m_ftueHand;
    bool m_shouldFade = true;
    engine::Ref<ZRGameplay::VirtualJoystick> m_joystick;
    float m_savedAlpha = 0.0f;
    float m_hapticTimer = 0.0f;
    bool m_buttonIsPressed = false;
    bool m_hasSeenFTUE = false;
    bool m_showButton = false;
    bool m_scannerStarted = false;
    ZRCore::Subscription m_scannerStartedSub;
    ZRCore::Subscription m_scannerStoppedSub;
    ZRCore::Subscription m_decisionSub;
    ZRCore::Subscription m_shopSub;
};
