#pragma once

#include "game/drivers/DriverData.h"
#include "platform/engine/MathTypes.h"

class Car;

// The run-time driver of one car, made from its asset when the car is configured. This holds what
// the traffic car reads; the drivers part adds the crimes, plate, character and bribe.
class Driver {
public:
    Driver(const DriverData& data, Car* car)
        : m_carModel(car),
          m_minMaxSpeed(data.minMaxSpeed),
          m_pullOverRequest(data.pullOverRequest),
          m_ramsNeeded(data.ramsNeeded),
          m_specialDriver(data.specialDriver) {}
    // Another driver in the same car: the car and its speed range stay.
    Driver(const Driver& driver, const DriverData& driverOverride)
        : m_carModel(driver.m_carModel),
          m_minMaxSpeed(driver.m_minMaxSpeed),
          m_pullOverRequest(driverOverride.pullOverRequest),
          m_ramsNeeded(driverOverride.ramsNeeded),
          m_specialDriver(driverOverride.specialDriver) {}

    [[nodiscard]] Car* carModel() const noexcept { return m_carModel; }
    [[nodiscard]] engine::Vector2 minMaxSpeed() const noexcept { return m_minMaxSpeed; }
    [[nodiscard]] int pullOverRequest() const noexcept { return m_pullOverRequest; }
    [[nodiscard]] int ramsNeeded() const noexcept { return m_ramsNeeded; }
    [[nodiscard]] DriverData::SpecialDrivers specialDriver() const noexcept { return m_specialDriver; }

private:
    Car* m_carModel = nullptr;
    engine::Vector2 m_minMaxSpeed{0.0f, 0.0f};
    int m_pullOverRequest = 0;
    int m_ramsNeeded = 0;
    DriverData::SpecialDrivers m_specialDriver = DriverData::SpecialDrivers::NONE;
};
