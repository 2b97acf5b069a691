#pragma once
// How many crimes and cop cars the city map keeps for the highest unlocked territory order (-1
// for none): a starting number plus a share per territory, truncated toward zero.

#include "game/modes/citymap/CityMapSettings.h"

class CrimeTargets {
public:
    CrimeTargets() = delete;

    [[nodiscard]] static int Crimes(const CityMapSettings& settings, int order) noexcept {
        return static_cast<int>(settings.crimesPerLevel * static_cast<float>(order + 1) +
                                static_cast<float>(settings.startingCrimes));
    }
    [[nodiscard]] static int CopCars(const CityMapSettings& settings, int order) noexcept {
        return static_cast<int>(settings.copCarsPerLevel * static_cast<float>(order + 1) +
                                static_cast<float>(settings.startingCopCars));
    }
};
