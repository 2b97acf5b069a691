#pragma once

#include <string>

#include "game/patrol/drivers/CrimeType.h"
#include "platform/engine/records/Reflection.h"

// One crime of a driver, authored inside the driver's asset.
struct Crime {
    CrimeType crimeType = CrimeType::GOOD;
    std::string crimeDescriptionKey;  // localisation key of the description shown on the driver details

    ZR_FIELDS(crimeType, crimeDescriptionKey)
};
