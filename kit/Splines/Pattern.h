#pragma once
// Plays the PatternMovements of its object one after another, in component order: forwards and
// round again, or with ping-pong forwards and back (the movement at each end plays twice, once
// each way). What one movement overshoots its end by is carried into the next, so a sequence
// keeps its timing whatever the frame length; a movement shorter than the carried time is passed
// over. A pattern with no movement that lasts any time has nothing to play and ends at once
// instead of cycling for ever. Main thread only.

#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace ZRGameplay {

class PatternMovement;

class Pattern : public engine::MonoBehaviour {
public:
    // Takes the next step of the sequence.
    void PlayPattern();
    // Stops the current movement where it is; nothing before the first step.
    void StopPattern();

    // Authoring. A speed that is negative or not a finite number is logged and refused.
    void SetSpeedMultiplier(float speedMultiplier);
    void SetPingPong(bool pingpong) noexcept { m_pingpong = pingpong; }
    void SetPlayOnStart(bool playOnStart) noexcept { m_playOnStart = playOnStart; }

protected:
    void Awake() override;
    void Start() override;

private:
    // Moves m_current one step in the current direction, turning or wrapping at the ends.
    void Advance() noexcept;
    void OnMovementFinished(float overshoot);
    [[nodiscard]] bool HasTimedMovement() const;

    std::vector<engine::Ref<PatternMovement>> m_movements;
    int m_current = -1;
    bool m_backWards = false;
    float m_speedMultiplier = 1.0f;
    float m_timeOffset = 0.0f;  // the overshoot carried to the next movement
    bool m_pingpong = false;
    bool m_playOnStart = true;
};

}  // namespace ZRGameplay
