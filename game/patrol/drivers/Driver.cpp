/*
 * Builds a car's run-time driver from an authored record and answers questions about the crimes.
 * Both constructors pass the record through Present, so TakeBehaviourFrom has one to read even
 * when the asset is missing. Speed range and plate are set outside that method because an override
 * driver keeps those of the car.
 */
#include "game/patrol/drivers/Driver.h"

#include <algorithm>
#include <utility>

#include "game/facade/Zarrow.h"
#include "game/save/BucketGameplay.h"
#include "game/tools/ToolManager.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

// A driver made from a missing asset keeps its defaults: no crimes, no character.
std::shared_ptr<const DriverData> Present(std::shared_ptr<const DriverData> data) {
    if (data) return data;
    ZRCore::Debugging::Debugger::Error("A driver was made without a driver asset");
    static const auto empty = std::make_shared<const DriverData>();
    return empty;
}

int BribeEveryXSuspects() {
    const auto settings = Zarrow::GetGameSettings();
    return settings ? settings->halvornGameSettings.bribeSettings.bribeEveryXSuspects : 0;
}

}  // namespace

Driver::Driver(std::shared_ptr<const DriverData> data, engine::Ref<Car> car) : m_carModel(std::move(car)) {
    data = Present(std::move(data));
    TakeBehaviourFrom(data);
    m_minMaxSpeed = data->minMaxSpeed;
    m_numberPlate = data->GetPlate();
}

// The bribe decision is not carried over: the new driver starts with false until CheckBribe is
// called on it.
Driver::Driver(const Driver& driver, std::shared_ptr<const DriverData> driverOverride)
    : m_carModel(driver.m_carModel), m_minMaxSpeed(driver.m_minMaxSpeed), m_numberPlate(driver.m_numberPlate) {
    TakeBehaviourFrom(Present(std::move(driverOverride)));
}

void Driver::TakeBehaviourFrom(const std::shared_ptr<const DriverData>& data) {
    // Without a character override this draws the manager's next character, so making an override
    // driver can move that ring on too.
    m_character = data->GetCharacterModel();
    // The pointer aims at the list inside the record but shares ownership of the whole record, so
    // the crimes stay valid without a copy.
    m_crimes = std::shared_ptr<const std::vector<Crime>>(data, &data->crimes);
    m_driverReaction = data->driverReaction;
    m_pullOverRequest = data->pullOverRequest;
    m_ramsNeeded = data->ramsNeeded;
    m_analyticsName = data->name;
    m_clientID = data->clientID;
    m_randomDriver = data->randomDriver;
    m_specialDriver = data->specialDriver;
}

int Driver::NumOfCrimesInCategory(CrimeType type) const {
    return static_cast<int>(
        std::count_if(m_crimes->begin(), m_crimes->end(), [type](const Crime& crime) { return crime.crimeType == type; }));
}

CrimeType Driver::HighestCrime() const {
    CrimeType highest = CrimeType::GOOD;
    // Relies on the enum values rising with severity: GOOD, BAD, NEUTRAL yields BAD. A new type
    // must fit that order.
    for (const Crime& crime : *m_crimes) highest = std::max(highest, crime.crimeType);
    return highest;
}

void Driver::CheckBribe() {
    // The first crime decides; a driver authored without one has nothing to buy off.
    if (m_crimes->empty() || m_crimes->front().crimeType == CrimeType::GOOD || !ToolManager::HasToolUnlocked(ToolManager::ARREST)) return;
    // With a setting of 3 and a saved count of 0, two suspects save 1 and 2; the third reaches 3,
    // will bribe and saves 0.
    int count = BucketGameplay::GetTimesForBribe(0) + 1;
    if (count >= BribeEveryXSuspects()) {
        m_willBribe = true;
        count = 0;
    }
    BucketGameplay::SetTimesForBribe(count);
}
