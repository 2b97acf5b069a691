#pragma once

#include "platform/engine/records/Reflection.h"

// The city map's counts of crimes, cop cars and money, held by each city-map element manager.
// Only the values the city map reads are kept.
struct CityMapSettings {
    float crimeMinDistance = 5.0f;
    int startingCrimes = 3;
    float crimesPerLevel = 2.0f;
    float copCarMinDistance = 5.0f;
    int startingCopCars = 2;
    float copCarsPerLevel = 1.0f;
    int startingMonies = 4;
    float moniesPerLevel = 1.0f;

    ZR_FIELDS(crimeMinDistance, startingCrimes, crimesPerLevel, copCarMinDistance, startingCopCars, copCarsPerLevel,
              startingMonies, moniesPerLevel)
};
