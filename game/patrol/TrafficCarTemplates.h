#pragma once

#include <string_view>

#include "platform/engine/maths/MathTypes.h"

// The car templates of the patrol: the traffic cars the spawner draws from (every name of
// CarManager::CAR_NAMES, in three body sizes), the money truck that its driver names as its own
// car, the player's patrol car, whose car sits on a child as the spawner expects, and the effect of
// a ram's hit.
class TrafficCarTemplates {
public:
    static constexpr std::string_view MONEY_TRUCK = "Car_MoneyTruck";
    static constexpr std::string_view PLAYER_CAR = "Patrol/PlayerCar";
    // How far a car's brain looks ahead and behind, and to each side (less than a lane width, so a
    // side look sees the next lane only).
    static constexpr float LONG_SIGHT = 10.0f;
    static constexpr float SIDE_SIGHT = 3.0f;
    static constexpr float SAFE_DISTANCE = 6.0f;
    // The patrol car's child onto which the plate scanner is fitted.
    static constexpr std::string_view SCANNER_ANCHOR = "ScannerAnchor";
    // The burst where a ram meets a traffic car, and how long it stays.
    static constexpr std::string_view RAM_HIT_VFX = "Patrol/VFX/RamHit";
    static constexpr float RAM_HIT_VFX_LIFETIME = 1.0f;
    // How long one ram attempt may last without contact.
    static constexpr float RAM_TIME = 2.0f;
    // Where the patrol car stops beside a caught suspect.
    static inline const engine::Vector3 CAUGHT_OFFSET{3.0f, 0.0f, 0.0f};

    TrafficCarTemplates() = delete;

    // Registering again replaces the earlier builders.
    static void Register();
};
