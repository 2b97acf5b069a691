#pragma once

#include "game/patrol/drivers/DriverData.h"

// Which spawned car carries the level's prize-box key: on a level that gives one, the
// KEY_CAR_LENGTH-th car with an ordinary driver; cars with special drivers never do.
class PrizeKeyChoice {
public:
    static constexpr int KEY_CAR_LENGTH = 2;

    // Whether the car about to be configured with driver takes the key.
    [[nodiscard]] bool Take(bool keyLevel, const DriverData& driver) noexcept {
        if (!keyLevel || m_isKeyCarSpawned || driver.specialDriver != DriverData::SpecialDrivers::NONE) return false;
        if (++m_normalCarCount < KEY_CAR_LENGTH) return false;
        m_isKeyCarSpawned = true;
        return true;
    }

private:
    bool m_isKeyCarSpawned = false;
    int m_normalCarCount = 0;
};
