#pragma once

#include <cstdint>

// A lighting mood; levels step through the first three in turn.
enum class LightingType : std::int32_t { DAY = 0, SUNSET = 1, NIGHT = 2, COUNT = 3 };
