#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/MathTypes.h"
#include "platform/engine/Reflection.h"

// A driver as authored: what the traffic car reads of it. The drivers part completes the record
// (crimes, reaction, plate, character and car overrides, random category, licence entries).
struct DriverData {
    enum class SpecialDrivers : std::int32_t { NONE, DRUNK, RUNNER, ROBBER, MONEY_TRUCK };

    std::string clientID;
    engine::Vector2 minMaxSpeed{0.0f, 0.0f};  // speeds are drawn uniformly between the two
    SpecialDrivers specialDriver = SpecialDrivers::NONE;
    bool speedFromBehind = false;
    int pullOverRequest = 0;
    int ramsNeeded = 0;

    ZR_FIELDS(clientID, minMaxSpeed, specialDriver, speedFromBehind, pullOverRequest, ramsNeeded)
};
