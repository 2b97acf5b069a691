#pragma once

#include <cstdint>

// The officer's decision about a driver.
enum class PlayerChoice : std::int32_t { LET_GO, FINE, ARREST, PA, RAM, BRIBE, CHASE, SUSPICIOUS, NONE };
