#pragma once

#include <cstdint>

#include "game/patrol/Car.h"

// The player's patrol car: a car of its own kind, so that the traffic's questions about "the
// player" are answered by type. This declares what the traffic asks of it; its own state machine,
// following, pull-over and ram are added with the patrol car's part, and until then it patrols.
class PlayerCar : public Car {
public:
    enum class CopCarState : std::int32_t { PATROL, FOLLOW, PULLOVER, RAM, WAIT, NUM };

    [[nodiscard]] CopCarState GetCurrentState() const noexcept { return CopCarState::PATROL; }
    [[nodiscard]] Car* TargetCar() const noexcept { return m_targetCar.Get(); }
    [[nodiscard]] bool acceleratorPressed() const noexcept { return m_acceleratorPressed; }
    // A ram attempt ends: with a contact, and whether that crashed the target.
    void CompleteRam(bool /*hit*/, bool /*crashed*/) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_acceleratorPressed = false;
    ZRCore::Subscription m_acceleratorPressedEvent;
    ZRCore::Subscription m_acceleratorReleasedEvent;
};
