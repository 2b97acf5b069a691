#pragma once
// A road wheel of the patrol car: spins by the angle of each wheel event; a wheel mounted turned
// by 180 degrees spins the other way.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/maths/MathTypes.h"

class PlayerWheel : public engine::MonoBehaviour {
public:
    [[nodiscard]] bool ReverseSpinDirection() const noexcept { return m_reverseSpinDirection; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rotate(float angle);

    bool m_reverseSpinDirection = false;
    engine::Vector3 m_euler{0.0f};
    ZRCore::Subscription m_rotateEvent;
};
