#pragma once

#include <cstdint>

#include "game/patrol/Car.h"

// The player's patrol car: a car of its own kind, so that the traffic's questions about "the
// player" are answered by type. Its driving is added with the patrol car's part.
class PlayerCar : public Car {
public:
    enum class CopCarState : std::int32_t { PATROL, FOLLOW, PULLOVER, RAM, WAIT };
};
