#pragma once

#include "platform/engine/Ref.h"
#include "sdk/base/Utils/MonoSingleton.h"

class Car;
class Driver;

// Holds the one car the patrol has picked, which the interrogation, the licence check and the
// chase then work on.
class HandOverManager : public ZRCore::Utils::MonoSingleton<HandOverManager> {
public:
    // Null when none is stored or the stored car has gone.
    [[nodiscard]] Car* StoredCar() const noexcept { return m_storedCar.Get(); }
    void StoreCar(Car* toStore) noexcept { m_storedCar = toStore; }
    // The stored car's driver, or null also when there is no manager.
    [[nodiscard]] static const Driver* StoredDriver() noexcept;

protected:
    // Lets the results' grading read the stored driver, which it cannot include.
    void Init() override;

private:
    engine::Ref<Car> m_storedCar;
};
