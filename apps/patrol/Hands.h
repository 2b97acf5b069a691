#pragma once
// The player's fingers on the phone's screen. Every press goes through the Inspector (a tap on a
// button) or the engine's input (a finger pressed, moved and lifted at screen points), as a
// finger's would; nothing here calls the game.

#include <optional>
#include <string_view>

#include "platform/engine/maths/MathTypes.h"

class Hands {
public:
    // The fingers: one aims, the other works the pedal, so that both can be down at once.
    static constexpr int AIM_FINGER = 0;
    static constexpr int PEDAL_FINGER = 1;
    static constexpr int TAP_FINGER = 2;

    // A tap on the interactable button with that path or label; false when there is none.
    static bool Press(std::string_view pathOrLabel);

    // A finger goes down at that screen point; it is lifted by EndTap, a frame or more later, so
    // that the press and the release land in different frames as a real tap's do.
    void Tap(engine::Vector2 point);
    void EndTap();

    // The aim: a finger goes down on the aim control and is dragged to `offset` (screen pixels)
    // from where it went down. False when no aim control is on screen.
    bool Aim(engine::Vector2 offset);
    // Whether the aim control is on screen.
    [[nodiscard]] static bool CanAim();
    // Moves the aiming finger by `step` from where it is now.
    bool NudgeAim(engine::Vector2 step);
    void LiftAim();
    [[nodiscard]] bool Aiming() const noexcept { return m_aimOrigin.has_value(); }
    // How far the aiming finger is from where it went down.
    [[nodiscard]] engine::Vector2 AimOffset() const noexcept { return m_aimOffset; }

    // Whether the pedal is on screen.
    [[nodiscard]] static bool CanHoldPedal();
    // False when no pedal is on screen.
    bool HoldPedal();
    void LetGoOfPedal();
    [[nodiscard]] bool HoldingPedal() const noexcept { return m_holdingPedal; }

    // Lifts every finger that is down.
    void LiftAll();

private:
    std::optional<engine::Vector2> m_aimOrigin;
    engine::Vector2 m_aimOffset{0.0f};
    bool m_holdingPedal = false;
    bool m_tapping = false;
};
