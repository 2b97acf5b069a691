#pragma once
// An accelerator button: press and release raise GameplayEvents::AcceleratorIsDownEvent, and
// while it is held a light haptic ticks every HAPTICS_FREQUENCY seconds. Main thread only.

#include "platform/engine/MonoBehaviour.h"

class CopCarDriveUI : public engine::MonoBehaviour {
public:
    static constexpr float HAPTICS_FREQUENCY = 0.35f;

    // Bound to the button's press and release.
    void Button_OnAccelerateDown();
    void Button_OnAccelerateUp();
    [[nodiscard]] bool IsAcceleratorDown() const noexcept { return m_acceleratorDown; }

protected:
    void Update() override;
    // Lets go without an event.
    void OnDisable() override { m_acceleratorDown = false; }

private:
    float m_hapticsTimer = 0.0f;
    bool m_acceleratorDown = false;
};
