#pragma once
// Turns a quick stroke of the primary pointer into one of four swipe events, on release. A stroke
// counts when it is longer than m_minDist pixels and faster than m_minSpeed pixels a second of
// game time; its direction must lie within m_maxAngleDiff degrees of an axis. The horizontal
// events are named for where the content goes: a finger moving left raises onSwipeRight.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/maths/MathTypes.h"

class SwipeDetector : public engine::MonoBehaviour {
public:
    [[nodiscard]] ZRCore::Event<>& onSwipeUp() noexcept { return m_onSwipeUp; }
    [[nodiscard]] ZRCore::Event<>& onSwipeDown() noexcept { return m_onSwipeDown; }
    [[nodiscard]] ZRCore::Event<>& onSwipeLeft() noexcept { return m_onSwipeLeft; }
    [[nodiscard]] ZRCore::Event<>& onSwipeRight() noexcept { return m_onSwipeRight; }

    void SetMaxAngleDiff(float degrees) noexcept { m_maxAngleDiff = degrees; }
    void SetMinDist(float pixels) noexcept { m_minDist = pixels; }
    void SetMinSpeed(float pixelsPerSecond) noexcept { m_minSpeed = pixelsPerSecond; }

protected:
    void Update() override;

private:
    void OnRelease(const engine::Vector2& releasePosition);

    float m_maxAngleDiff = 45.0f;
    float m_minDist = 60.0f;
    float m_minSpeed = 1500.0f;
    ZRCore::Event<> m_onSwipeUp;
    ZRCore::Event<> m_onSwipeDown;
    ZRCore::Event<> m_onSwipeLeft;
    ZRCore::Event<> m_onSwipeRight;
    engine::Vector2 m_startPos{0.0f};
    float m_mouseDownTime = 0.0f;
};
