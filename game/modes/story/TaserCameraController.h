#pragma once
// The first-person aim: once the taser is active, the on-screen joystick turns the view within a
// cone of 30 degrees each way from where the level began. A step that would reach or pass a limit
// is dropped whole, so the view stops short of the limit rather than being clamped onto it; the
// pitch and the yaw of a step are judged apart. Main thread only.

#include "kit/Controls/IControllable.h"
#include "kit/Controls/VirtualJoystick.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class TaserCameraController : public engine::MonoBehaviour, public ZRGameplay::IJoyControllable {
public:
    static constexpr float X_ROT_LIMIT = 30.0f;  // degrees of pitch
    static constexpr float Y_ROT_LIMIT = 30.0f;  // degrees of yaw

    // Offsets in degrees: y pitches, x yaws. Nothing turns before the taser is active.
    void ControlChanged(engine::Vector2 offset) override;
    void ControlStop() override {}
    void ControlStart() override {}

    [[nodiscard]] float totalXRot() const noexcept { return m_totalXRot; }
    [[nodiscard]] float totalYRot() const noexcept { return m_totalYRot; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnTaserActivated();

    engine::Ref<ZRGameplay::VirtualJoystick> m_joystick;
    bool m_taserEnabled = false;
    engine::Ref<engine::Animator> m_animator;
    float m_totalXRot = 0.0f;
    float m_totalYRot = 0.0f;
    ZRCore::Subscription m_taserActivated;
};
