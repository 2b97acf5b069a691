#pragma once

#include <cstdint>

// The tone of the first, second and third pull-over request.
enum class PAInstructionSeverity : std::int32_t { POLITE, FIRM, THREATENING };
