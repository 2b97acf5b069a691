/*
 * Chooses an asset path from one category's list and loads it. Two lists narrow the choice: the
 * saved one, which MarkDriverAsUsed extends, and one in memory, which GetRandomDriver extends with
 * each pick. A scan writes to the saved list and empties the one in memory, so the two calls
 * together decide what may come next. Loaded assets are held until UnloadDrivers.
 */
#include "game/patrol/drivers/RandomDriverManager.h"

#include <algorithm>
#include <utility>

#include "game/extensions/ListExtensions.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/DriverData.h"
#include "game/save/BucketGameplay.h"
#include "platform/engine/Format.h"
#include "sdk/base/Debugging/Debugger.h"

namespace {

using ZRCore::Debugging::Debugger;

bool Holds(const std::vector<std::string>& list, const std::string& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
}

}  // namespace

std::string_view RandomDriverManager::CategoryName(RandomDriverEnum category) noexcept {
    switch (category) {
        case RandomDriverEnum::GOOD: return "GOOD";
        case RandomDriverEnum::MEDIUM: return "MEDIUM";
        case RandomDriverEnum::BAD: return "BAD";
        // Leaves the switch for the return below, which also answers for a value outside the enum.
        case RandomDriverEnum::NO_RANDOM: break;
    }
    return "NO_RANDOM";
}

void RandomDriverManager::Init() {
    for (const RandomDriverEnum category : {RandomDriverEnum::GOOD, RandomDriverEnum::MEDIUM, RandomDriverEnum::BAD})
        m_tempUsedDrivers.try_emplace(category);
}

engine::ResourcePtr<DriverData> RandomDriverManager::GetRandomDriver(RandomDriverEnum category) {
    const std::vector<std::string>* all = CategoryDrivers(category);
    if (!all || all->empty()) {
        Debugger::Error(ZRCore::Format("No random drivers to pick from in the category {0}", CategoryName(category)));
        return nullptr;
    }
    const std::vector<std::string> used = BucketGameplay::GetRandomDriversUsed(CategoryName(category), {});
    std::vector<std::string>& pickedSinceScan = m_tempUsedDrivers[category];

    std::vector<std::string> candidates;
    // With A, B and C in the category, A saved as used and B picked since the last scan, only C is
    // left.
    std::copy_if(all->begin(), all->end(), std::back_inserter(candidates), [&](const std::string& path) {
        return !Holds(used, path) && !Holds(pickedSinceScan, path);
    });
    // Nothing fresh is left, so the whole category is open again, saved drivers included. Only the
    // list in memory is emptied; the saved one changes on a scan alone.
    if (candidates.empty()) {
        candidates = *all;
        pickedSinceScan.clear();
    }

    const std::string pick = ListExtensions::GetRandom(candidates);
    // Noted before loading, so a path that fails to load is also passed over until this list is
    // next cleared.
    pickedSinceScan.push_back(pick);
    auto driver = engine::Resources::Load<DriverData>(pick);
    if (!driver) {
        Debugger::Error(ZRCore::Format("The random driver {0} does not load", pick));
        return nullptr;
    }
    // Scans are saved by clientID but picks are filtered by path, so both must be the same text.
    if (driver->clientID != pick)
        Debugger::Warning(ZRCore::Format("The random driver {0} has the clientID {1}, so it is never remembered as used",
                                         pick, driver->clientID));
    m_loadedDrivers.push_back(driver);
    return driver;
}

void RandomDriverManager::MarkDriverAsUsed(const Driver& driverToMark) {
    const RandomDriverEnum category = driverToMark.randomDriver();
    const std::vector<std::string>* all = CategoryDrivers(category);
    // A driver outside the three categories has no list to keep.
    if (!all) return;
    const std::string_view subKey = CategoryName(category);
    std::vector<std::string> used = BucketGameplay::GetRandomDriversUsed(subKey, {});
    ListExtensions::AddIfUnique(used, driverToMark.clientID());
    // Once every driver of the category has been used, the round starts again; a list that held
    // them all would leave every later pick to the whole category with repeats.
    if (std::all_of(all->begin(), all->end(), [&used](const std::string& path) { return Holds(used, path); }))
        used.clear();
    // With A and B saved out of A, B and C, a scan of C empties the list, and the empty list is
    // what gets saved.
    BucketGameplay::SetRandomDriversUsed(subKey, used);
    // Drivers picked but not scanned become available again from here.
    m_tempUsedDrivers[category].clear();
}

// Popping fixes the order of release, which clear() does not promise.
void RandomDriverManager::UnloadDrivers() {
    while (!m_loadedDrivers.empty()) m_loadedDrivers.pop_back();
}

// The saved and in-memory lists stay as they are; a path in them that no category holds any more
// simply matches nothing.
void RandomDriverManager::SetDrivers(std::vector<std::string> goodDrivers, std::vector<std::string> mediumDrivers,
                                     std::vector<std::string> badDrivers) {
    m_goodDrivers = std::move(goodDrivers);
    m_mediumDrivers = std::move(mediumDrivers);
    m_badDrivers = std::move(badDrivers);
}

const std::vector<std::string>* RandomDriverManager::CategoryDrivers(RandomDriverEnum category) const noexcept {
    switch (category) {
        case RandomDriverEnum::GOOD: return &m_goodDrivers;
        case RandomDriverEnum::MEDIUM: return &m_mediumDrivers;
        case RandomDriverEnum::BAD: return &m_badDrivers;
        case RandomDriverEnum::NO_RANDOM: break;
    }
    return nullptr;
}
