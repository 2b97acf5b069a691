#pragma once

#include <string>
#include <vector>

#include "platform/engine/records/Reflection.h"

// Feedback texts of the licence check: localisation keys, one shown at random.
struct FlavorTextData {
    std::vector<std::string> flavourTextList;

    ZR_FIELDS(flavourTextList)
};
