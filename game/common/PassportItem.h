#pragma once

#include <cstdint>

// The entries of a driving licence; driver assets name their wrong entries with it.
enum class PassportItem : std::int32_t { NAME, AGE, PHOTO, YEAR, FLAG };
