#pragma once

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/records/Reflection.h"

// The city map's settings asset, held by each city-map element manager: the area random placements
// are drawn from, and the counts of crimes, cop cars and money. Only the values the city map reads
// are kept.
struct CityMapSettings {
    static constexpr const char* PATH = "CityMap/CityMapSettings";

    // Extent along x and z of the random sampling area, and its centre on x and z.
    engine::Vector2 navMeshSize{0.0f};
    engine::Vector2 navMeshOffset{0.0f};
    float crimeMinDistance = 5.0f;
    int startingCrimes = 3;
    float crimesPerLevel = 2.0f;
    float copCarMinDistance = 5.0f;
    int startingCopCars = 2;
    float copCarsPerLevel = 1.0f;
    int startingMonies = 4;
    float moniesPerLevel = 1.0f;

    ZR_FIELDS(navMeshSize, navMeshOffset, crimeMinDistance, startingCrimes, crimesPerLevel, copCarMinDistance,
              startingCopCars, copCarsPerLevel, startingMonies, moniesPerLevel)
};
