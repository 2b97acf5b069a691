#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/records/Reflection.h"

// The game scene's driver content: the random drivers of each category (asset paths), the
// character names and the number plate pool, handed to their managers when the scene is built.
struct DriverRoster {
    static constexpr std::string_view PATH = "Configs/DriverRoster";

    std::vector<std::string> goodDrivers;
    std::vector<std::string> mediumDrivers;
    std::vector<std::string> badDrivers;
    std::vector<std::string> characters;
    std::vector<std::string> numberPlates;

    ZR_FIELDS(goodDrivers, mediumDrivers, badDrivers, characters, numberPlates)
};
