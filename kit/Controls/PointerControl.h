#pragma once
// What DragControl and OffsetControl share: while a press of the touch area lasts, report the
// primary pointer's offset from a reference point, as a fraction of the screen width times the
// factor, once it has passed the dead zone in this press. A press only counts while a
// controllable is registered. The control listens to presses from waking until it is destroyed,
// but reports only while enabled.

#include "kit/Controls/IControllable.h"
#include "kit/Controls/TouchArea.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/maths/MathTypes.h"

namespace ZRGameplay {

template <typename Controllable>
class PointerControl : public engine::MonoBehaviour {
public:
    void RegisterControllable(Controllable* controllable) { m_controllable = controllable; }
    void DeregisterControllble() { m_controllable = nullptr; }
    // While pressed, the pointer's current position becomes the reference.
    void ResetOffset();

    // Scene data: the dead zone is a fraction of the screen width.
    void SetDeadZone(float deadZone) noexcept { m_deadZone = deadZone; }
    void SetFactor(float factor) noexcept { m_factor = factor; }

protected:
    PointerControl() = default;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Called after each report.
    virtual void Reported() {}

    [[nodiscard]] Controllable* controllable() const noexcept { return m_controllable.Get(); }
    void BeginPress();

private:
    void OnInput(TouchArea::PressType press);
    void EndPress();

    float m_deadZone = 0.05f;
    float m_factor = 1.0f;
    engine::InterfaceRef<Controllable> m_controllable;
    bool m_mouseDown = false;
    engine::Vector3 m_initialMousePress{0.0f};
    bool m_moving = false;
    ZRCore::Subscription m_input;
};

extern template class PointerControl<IDragControllable>;
extern template class PointerControl<IOffsetControllable>;

}  // namespace ZRGameplay
