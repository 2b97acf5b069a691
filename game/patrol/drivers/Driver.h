#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/patrol/drivers/Crime.h"
#include "game/patrol/drivers/DriverData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/MathTypes.h"

class Car;

// The driver of one configured car, made from a driver asset; the car owns it.
class Driver {
public:
    // The car's own driver: the asset's values, its character and plate or the pools' next ones.
    Driver(std::shared_ptr<const DriverData> data, engine::Ref<Car> car);
    // Another driver for the same car: the car, its speed range and plate text stay, the rest comes
    // from driverOverride.
    Driver(const Driver& driver, std::shared_ptr<const DriverData> driverOverride);

    [[nodiscard]] const engine::TemplateRef& Character() const noexcept { return m_character; }
    [[nodiscard]] Car* carModel() const noexcept { return m_carModel.Get(); }
    [[nodiscard]] const engine::Vector2& minMaxSpeed() const noexcept { return m_minMaxSpeed; }
    [[nodiscard]] const std::vector<Crime>& crimes() const noexcept { return *m_crimes; }
    [[nodiscard]] const Crime& driverReaction() const noexcept { return m_driverReaction; }
    [[nodiscard]] int pullOverRequest() const noexcept { return m_pullOverRequest; }
    [[nodiscard]] int ramsNeeded() const noexcept { return m_ramsNeeded; }
    [[nodiscard]] const std::string& numberPlate() const noexcept { return m_numberPlate; }
    [[nodiscard]] const std::string& analyticsName() const noexcept { return m_analyticsName; }
    [[nodiscard]] bool willBribe() const noexcept { return m_willBribe; }
    [[nodiscard]] const std::string& clientID() const noexcept { return m_clientID; }
    [[nodiscard]] RandomDriverManager::RandomDriverEnum randomDriver() const noexcept { return m_randomDriver; }
    [[nodiscard]] DriverData::SpecialDrivers specialDriver() const noexcept { return m_specialDriver; }

    [[nodiscard]] int NumOfCrimesInCategory(CrimeType type) const;
    // The worst type among the crimes; GOOD for a driver with none.
    [[nodiscard]] CrimeType HighestCrime() const;
    // Once the arrest tool is unlocked, every so many stopped suspects whose first crime is bad or
    // neutral offer a bribe, counted across runs.
    void CheckBribe();

private:
    // The asset's values that an override replaces.
    void TakeBehaviourFrom(const std::shared_ptr<const DriverData>& data);

    engine::TemplateRef m_character;
    engine::Ref<Car> m_carModel;
    engine::Vector2 m_minMaxSpeed{0.0f, 0.0f};
    std::shared_ptr<const std::vector<Crime>> m_crimes;  // the asset's own list
    Crime m_driverReaction;
    int m_pullOverRequest = 0;
    int m_ramsNeeded = 0;
    std::string m_numberPlate;
    std::string m_analyticsName;
    bool m_willBribe = false;
    std::string m_clientID;
    RandomDriverManager::RandomDriverEnum m_randomDriver = RandomDriverManager::RandomDriverEnum::NO_RANDOM;
    DriverData::SpecialDrivers m_specialDriver = DriverData::SpecialDrivers::NONE;
};
