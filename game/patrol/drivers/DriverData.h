#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/PassportItem.h"
#include "game/patrol/drivers/Crime.h"
#include "game/patrol/drivers/PassportIntro.h"
#include "game/patrol/drivers/RandomDriverManager.h"
#include "platform/engine/MediaAssets.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

// A driver as authored: who sits in the car, how the car behaves, what the person has done and how
// the patrol must stop them. A car configured with it gets its own run-time Driver.
struct DriverData {
    enum class SpecialDrivers : std::int32_t { NONE = 0, DRUNK = 1, RUNNER = 2, ROBBER = 3, MONEY_TRUCK = 4 };

    static constexpr std::string_view CHARACTER_PATH = "Characters/";
    static constexpr std::string_view CARS_PATH = "Cars/";

    std::string name;  // the asset's name, sent with the car-result analytics
    // A random driver's clientID is its resource path: the saved memory of used drivers compares them.
    std::string clientID;
    std::string m_characterOverrideName;  // empty: a character from the character manager
    std::string m_carOverrideName;        // empty: a random car
    engine::Vector2 minMaxSpeed{0.0f, 0.0f};
    SpecialDrivers specialDriver = SpecialDrivers::NONE;
    bool speedFromBehind = false;
    RandomDriverManager::RandomDriverEnum randomDriver = RandomDriverManager::RandomDriverEnum::NO_RANDOM;
    std::vector<Crime> crimes;  // the first one decides the bribe
    Crime driverReaction;
    int pullOverRequest = 0;
    int ramsNeeded = 0;
    std::string numberPlate;  // empty: a plate from the plate pool
    engine::ResourceRef<engine::Sprite> licensePhoto;
    std::vector<PassportItem> licenseBadItems;
    PassportIntro licenseIntroOverride;

    ZR_FIELDS(name, clientID, m_characterOverrideName, m_carOverrideName, minMaxSpeed, specialDriver, speedFromBehind,
              randomDriver, crimes, driverReaction, pullOverRequest, ramsNeeded, numberPlate, licensePhoto,
              licenseBadItems, licenseIntroOverride)

    [[nodiscard]] const std::string& CharacterOverrideName() const noexcept { return m_characterOverrideName; }
    [[nodiscard]] const std::string& CarOverrideName() const noexcept { return m_carOverrideName; }

    // Null without a car override: the spawner then picks a random car.
    [[nodiscard]] engine::TemplateRef GetCarModel() const;
    // The driver's own plate, else the next plate of the pool.
    [[nodiscard]] std::string GetPlate() const;
    // The override character, else the character manager's next one.
    [[nodiscard]] engine::TemplateRef GetCharacterModel() const;
};
