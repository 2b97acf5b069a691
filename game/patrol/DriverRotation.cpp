/*
 * Deals out a level's drivers by an index that only grows and is wrapped by the list's size.
 * Scanned bad drivers go into a second list, which Next uses to step past them and the override
 * search uses to leave them out. That list is emptied when a round is complete or when the search
 * finds no one.
 */
#include "game/patrol/DriverRotation.h"

#include <algorithm>

#include "game/patrol/drivers/Crime.h"
#include "game/patrol/drivers/DriverData.h"

bool DriverRotation::IsBadDriver(const std::vector<Crime>& crimes) {
    return std::any_of(crimes.begin(), crimes.end(), [](const Crime& crime) {
        return crime.crimeType == CrimeType::NEUTRAL || crime.crimeType == CrimeType::BAD;
    });
}

const DriverRotation::DriverPtr& DriverRotation::At() const {
    // The modulo needs a non-empty list, which Next checks before it calls this.
    return m_drivers[static_cast<std::size_t>(m_spawnIndex) % m_drivers.size()];
}

bool DriverRotation::IsUsed(const DriverPtr& driver) const {
    return std::find(m_usedBadCars.begin(), m_usedBadCars.end(), driver) != m_usedBadCars.end();
}

DriverRotation::DriverPtr DriverRotation::Next(bool robberLevel) {
    if (m_drivers.empty()) return nullptr;
    if (IsUsed(At())) ++m_spawnIndex;
    // Tested after the step above, since that step may itself land on the first entry. With 4
    // drivers, index 4 wraps to entry 0 and becomes 5, entry 1. A lone driver is still returned,
    // as any index modulo 1 is 0.
    if (!robberLevel && static_cast<std::size_t>(m_spawnIndex) % m_drivers.size() == 0) ++m_spawnIndex;
    return At();
}

void DriverRotation::Remove(const DriverPtr& driver) {
    if (const auto it = std::find(m_drivers.begin(), m_drivers.end(), driver); it != m_drivers.end()) m_drivers.erase(it);
}

void DriverRotation::MarkScanned(const DriverPtr& driver) {
    if (!driver || !IsBadDriver(driver->crimes)) return;
    m_usedBadCars.push_back(driver);
    const auto badDrivers = std::count_if(m_drivers.begin(), m_drivers.end(),
                                          [](const DriverPtr& entry) { return IsBadDriver(entry->crimes); });
    // With 3 bad drivers in the rotation, the third mark empties the list and the next round
    // begins.
    if (static_cast<std::ptrdiff_t>(m_usedBadCars.size()) >= badDrivers) m_usedBadCars.clear();
}

DriverRotation::DriverPtr DriverRotation::FindCandidate(bool removeOnceUsed) const {
    const auto usable = [&](const DriverPtr& driver) {
        return IsBadDriver(driver->crimes) && (driver->CharacterOverrideName().empty() || !removeOnceUsed) &&
               !IsUsed(driver) && driver->specialDriver == DriverData::SpecialDrivers::NONE;
    };
    const auto it = std::find_if(m_drivers.begin(), m_drivers.end(), usable);
    return it == m_drivers.end() ? nullptr : *it;
}

DriverRotation::DriverPtr DriverRotation::OverrideCandidate(bool removeOnceUsed) {
    if (DriverPtr candidate = FindCandidate(removeOnceUsed)) return candidate;
    // Next reads the same list, so this also ends its skipping, even if the second search finds no
    // one.
    m_usedBadCars.clear();
    return FindCandidate(removeOnceUsed);
}
