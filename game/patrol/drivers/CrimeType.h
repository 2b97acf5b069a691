#pragma once

#include <cstdint>

// How bad a crime is; a driver with any NEUTRAL or BAD crime counts as a bad driver.
enum class CrimeType : std::int32_t { GOOD = 0, NEUTRAL = 1, BAD = 2 };
