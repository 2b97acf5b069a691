#pragma once

#include <string>
#include <vector>

#include "game/common/PassportItem.h"
#include "platform/engine/records/Reflection.h"

// The licence check's intro: its texts and the licence entries it shows. A driver may bring its
// own in place of the level's.
struct PassportIntro {
    std::vector<std::string> introKeys;  // localisation keys
    std::vector<PassportItem> items;
    ZR_FIELDS(introKeys, items)
};
