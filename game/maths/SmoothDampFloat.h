#pragma once
// One smoothed number: each SmoothDamp call moves it one frame (scaled time) towards a target with
// critically damped smoothing, carrying its rate of change from call to call.

class SmoothDampFloat {
public:
    SmoothDampFloat(float startValue, float smoothTime) noexcept : m_current(startValue), m_smoothTime(smoothTime) {}
    virtual ~SmoothDampFloat() = default;

    [[nodiscard]] float CurrentValue() const noexcept { return m_current; }
    void SetSmoothTime(float smoothTime) noexcept { m_smoothTime = smoothTime; }
    // The new current value.
    virtual float SmoothDamp(float target);

protected:
    float m_speed = 0.0f;
    float m_current;
    float m_smoothTime;
};
