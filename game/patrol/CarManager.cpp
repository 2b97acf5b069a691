#include "game/patrol/CarManager.h"

#include "game/flow/HandOverManager.h"
#include "game/patrol/PlayerCar.h"
#include "platform/engine/GameObject.h"

PlayerCar* CarManager::GetCurrentPlayerCar() { return dynamic_cast<PlayerCar*>(s_currentCar.Get()); }

void CarManager::SetCurrentCar(Car* car) { s_currentCar = car; }

void CarManager::ClearUsedCars() {
    if (!HandOverManager::Exist()) return;
    HandOverManager* handOver = HandOverManager::Instance();
    if (Car* stored = handOver->StoredCar()) engine::Object::Destroy(stored->gameObject());
    handOver->StoreCar(nullptr);
}
