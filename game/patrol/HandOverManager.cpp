/*
 * Gives the results text a static lookup that finds the manager, car and driver afresh on each
 * call, or null.
 */
#include "game/patrol/HandOverManager.h"

#include "game/flavour/ResultsFlavourTextManager.h"
#include "game/patrol/Car.h"

const Driver* HandOverManager::StoredDriver() noexcept {
    const Car* car = Exist() ? Instance()->StoredCar() : nullptr;
    return car ? car->CarDriver() : nullptr;
}

void HandOverManager::Init() { ResultsFlavourTextManager::SetHandedOverDriver(&HandOverManager::StoredDriver); }
