#pragma once
// Base of the per-level palette records: each game's palette adds its own fields and registers
// its record type, so that a palette asset loads as this base.

#include "platform/engine/records/Reflection.h"

namespace ZRGameplay {

struct SimplePaletteScriptable {
    virtual ~SimplePaletteScriptable() = default;

    ZR_FIELDS()
};

}  // namespace ZRGameplay
