#pragma once

#include <cstdint>

// Which feedback a flavour text gives; the gameplay events carry it to the licence check's line.
enum class FlavorTextType : std::int32_t { GOOD, SPECIAL, BAD };
