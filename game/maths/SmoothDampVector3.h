#pragma once
// One smoothed vector, moved as a whole one frame (scaled time) per SmoothDamp call.

#include "platform/engine/maths/MathTypes.h"

class SmoothDampVector3 {
public:
    SmoothDampVector3(const engine::Vector3& startValue, float smoothTime) noexcept
        : m_current(startValue), m_smoothTime(smoothTime) {}

    [[nodiscard]] const engine::Vector3& CurrentValue() const noexcept { return m_current; }
    void SetSmoothTime(float smoothTime) noexcept { m_smoothTime = smoothTime; }
    // The new current value.
    engine::Vector3 SmoothDamp(const engine::Vector3& target);

private:
    engine::Vector3 m_speed{0.0f};
    engine::Vector3 m_current;
    float m_smoothTime;
};
