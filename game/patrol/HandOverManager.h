#pragma once

#include "platform/engine/Ref.h"
#include "sdk/base/Utils/MonoSingleton.h"

class Car;

// Holds the one car the patrol has picked, which the interrogation, the licence check and the
// chase then work on.
class HandOverManager : public ZRCore::Utils::MonoSingleton<HandOverManager> {
public:
    // Null when none is stored or the stored car has gone.
    [[nodiscard]] Car* StoredCar() const noexcept { return m_storedCar.Get(); }
    void StoreCar(Car* toStore) noexcept { m_storedCar = toStore; }

private:
    engine::Ref<Car> m_storedCar;
};
