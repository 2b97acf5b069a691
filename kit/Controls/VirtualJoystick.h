#pragma once
// Steers an IJoyControllable with a virtual stick: during a press of the touch area, the primary
// pointer's offset from the stick origin, as a fraction of the screen width, becomes a vector of
// length at most the factor. It has a dead zone, stops the handle at the rim (the joystick size),
// can drag the origin along behind the finger, and can place a base and a handle visual on a
// canvas. Evaluated every frame, or every physics step when registered so.

#include "kit/Controls/IControllable.h"
#include "kit/Controls/TouchArea.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/ui/Canvas.h"

namespace ZRGameplay {

class VirtualJoystick final : public engine::MonoBehaviour {
public:
    void RegisterControllable(IJoyControllable* controllable, bool useFixedUpdate);
    void DeregisterControllble() { m_controllable = nullptr; }
    // While pressed, the visuals are placed at once.
    void RegisterUIVisuals(engine::GameObject* backVisual, engine::GameObject* handleVisual,
                           engine::ui::Canvas* canvas);
    // Reports a zero stick and takes the pointer's current position as the origin.
    void ResetStickPosition();
    // Turning input off during a press ends the press.
    void ToggleInputEnabled(bool inputEnabled);
    // The stick travel for a full deflection, a fraction of the screen width; must be above 0.
    void UpdateFollowDistance(float followDistance);

    // Scene data.
    void SetDeadZone(float deadZone) noexcept { m_deadZone = deadZone; }
    void SetFactor(float factor) noexcept { m_factor = factor; }
    void SetFollowInput(bool followInput) noexcept { m_followInput = followInput; }
    void SetDeadZoneOnlyOnFirstDrag(bool onlyOnFirstDrag) noexcept { m_deadZoneOnlyOnFirstDrag = onlyOnFirstDrag; }

private:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnInput(TouchArea::PressType press);
    void BeginPress();
    void EndPress();
    void Evaluate();
    void PlaceVisuals() const;
    void HideVisuals() const;
    // The controllable's ControlStop when a press it saw is cut short.
    void StopPressInProgress() const;

    float m_joystickSize = 0.2f;
    float m_deadZone = 0.05f;
    float m_factor = 1.0f;
    bool m_followInput = false;
    bool m_deadZoneOnlyOnFirstDrag = true;
    engine::Ref<engine::ui::Canvas> m_canvas;
    engine::InterfaceRef<IJoyControllable> m_controllable;
    engine::Ref<engine::GameObject> m_uiVisuals;
    engine::Ref<engine::GameObject> m_uiHandle;
    bool m_mouseDown = false;
    engine::Vector3 m_initialMousePress{0.0f};
    engine::Vector3 m_screenOffset{0.0f};
    bool m_moving = false;
    bool m_useFixedUpdate = false;
    bool m_inputEnabled = false;
    ZRCore::Subscription m_input;
};

}  // namespace ZRGameplay
