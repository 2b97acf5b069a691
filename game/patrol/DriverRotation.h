#pragma once

#include <memory>
#include <utility>
#include <vector>

struct Crime;

struct DriverData;

// A patrol level's drivers in turn, as the traffic spawner hands them to new cars: the first entry
// is kept for robber levels, a bad driver already scanned in this round is skipped one step, and
// drivers that appear once leave the rotation. Also chooses the bad driver that replaces a good
// one after too many good scans.
class DriverRotation {
public:
    using DriverPtr = std::shared_ptr<DriverData>;

    // A driver is bad when any of its crimes is neutral or bad.
    [[nodiscard]] static bool IsBadDriver(const std::vector<Crime>& crimes);

    void SetDrivers(std::vector<DriverPtr> drivers) { m_drivers = std::move(drivers); }
    // The driver whose turn it is; null for an empty rotation. Advance moves on once it is used.
    [[nodiscard]] DriverPtr Next(bool robberLevel);
    void Advance() noexcept { ++m_spawnIndex; }
    // The first entry of that driver leaves the rotation.
    void Remove(const DriverPtr& driver);

    // A scanned bad driver is skipped until every bad driver of the rotation has been scanned.
    void MarkScanned(const DriverPtr& driver);
    // The first bad, ordinary driver not yet scanned (with removeOnceUsed, only one without a
    // character of its own); once all were scanned the round starts over. Null when there is none.
    [[nodiscard]] DriverPtr OverrideCandidate(bool removeOnceUsed);

    [[nodiscard]] const std::vector<DriverPtr>& Drivers() const noexcept { return m_drivers; }
    [[nodiscard]] const std::vector<DriverPtr>& UsedBadCars() const noexcept { return m_usedBadCars; }

private:
    [[nodiscard]] const DriverPtr& At() const;
    [[nodiscard]] bool IsUsed(const DriverPtr& driver) const;
    [[nodiscard]] DriverPtr FindCandidate(bool removeOnceUsed) const;

    std::vector<DriverPtr> m_drivers;
    int m_spawnIndex = 0;
    std::vector<DriverPtr> m_usedBadCars;
};
