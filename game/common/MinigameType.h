#pragma once

#include <cstdint>

// The play mode that is current; each has a scene of its own.
enum class MinigameType : std::int32_t {
    PATROL = 0,
    INTERROGATION = 1,
    CHASE = 2,
    POLICE_STORY = 3,
    LICENSE = 4,
    VIP = 5,
    CITY_MAP = 6,
};
