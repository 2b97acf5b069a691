#pragma once

#include <vector>

#include "game/levels/LevelData.h"
#include "game/themes/data/ThemeData.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

struct DriverData;

// A patrol level: its drivers, lanes and traffic amounts.
struct HalvornLevelData : LevelData {
    // Money-truck drivers are used only on money-truck levels.
    std::vector<engine::ResourceRef<DriverData>> drivers;
    int playerStartLane = 1;
    ThemeData::Lanes amountOfLanes = ThemeData::Lanes::TWO;  // selects the theme's road chunk set
    int carsToSpawnPerChunk = 5;     // scaled by the backend traffic density
    int maxCarsAllowedToSpawn = 10;  // cap on live traffic, scaled by the same density

    ZR_FIELDS_WITH_BASE(LevelData, drivers, playerStartLane, amountOfLanes, carsToSpawnPerChunk, maxCarsAllowedToSpawn)
};
