/*
 * Checks who DriverRotation puts in the next car and which car PrizeKeyChoice gives the key to.
 * The rotation tests build drivers with MakeDriver and hand them over with SetDrivers before they
 * mark, remove or ask for one. Turns plays a run of spawns and returns the ids as one string. The
 * scanned list, filled by MarkScanned, steers both the turns and OverrideCandidate.
 */
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/patrol/DriverRotation.h"
#include "game/patrol/PrizeKeyChoice.h"
#include "game/patrol/drivers/Crime.h"
#include "game/patrol/drivers/DriverData.h"

namespace {

using Special = DriverData::SpecialDrivers;

// Each call makes a new object, and the tests compare drivers by pointer, so an equal id does not
// make two drivers equal.
std::shared_ptr<DriverData> MakeDriver(const std::string& id, CrimeType crime = CrimeType::GOOD,
                                       Special kind = Special::NONE, const std::string& character = "") {
    auto driver = std::make_shared<DriverData>();
    driver->clientID = id;
    driver->crimes = {Crime{crime, ""}};
    driver->specialDriver = kind;
    driver->m_characterOverrideName = character;
    return driver;
}

// The ids a rotation hands out over `count` spawns.
std::string Turns(DriverRotation& rotation, bool robberLevel, int count) {
    std::string ids;
    for (int i = 0; i < count; ++i) {
        // Advance ends the turn even when Next gave no driver, so an empty rotation yields one
        // dash per spawn.
        const auto driver = rotation.Next(robberLevel);
        ids += driver ? driver->clientID : "-";
        rotation.Advance();
    }
    return ids;
}

struct RotationCase {
    const char* name;
    std::vector<std::string> ids;
    std::string scanned;  // bad drivers scanned before the spawns
    bool robberLevel;
    // One letter per spawn: its length also sets how many spawns are played, so the ids here must
    // be single letters.
    std::string expected;
};

class DriverRotationTurns : public testing::TestWithParam<RotationCase> {};

TEST_P(DriverRotationTurns, HandsOutDriversInTurn) {
    const RotationCase& c = GetParam();
    std::vector<std::shared_ptr<DriverData>> drivers;
    // Upper-case ids are bad drivers, so that they can be scanned.
    for (const std::string& id : c.ids)
        drivers.push_back(MakeDriver(id, std::isupper(static_cast<unsigned char>(id[0])) ? CrimeType::BAD : CrimeType::GOOD));
    DriverRotation rotation;
    rotation.SetDrivers(drivers);
    for (const char id : c.scanned)
        for (const auto& driver : drivers)
            if (driver->clientID == std::string(1, id)) rotation.MarkScanned(driver);
    EXPECT_EQ(Turns(rotation, c.robberLevel, static_cast<int>(c.expected.size())), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverRotationTurns,
    testing::Values(RotationCase{"FirstKeptForRobberLevels", {"r", "a", "b"}, "", false, "abab"},
                    RotationCase{"RobberLevelStartsAtTheFirst", {"r", "a", "b"}, "", true, "rabr"},
                    RotationCase{"OnlyDriverIsUsedAnyway", {"a"}, "", false, "aaa"},
                    // B is skipped one step; C is next even though it was scanned too.
                    RotationCase{"ScannedBadDriverSkippedOnce", {"r", "B", "C", "D"}, "BC", true, "rCDr"},
                    RotationCase{"EmptyRotationGivesNothing", {}, "", false, "--"}),
    [](const testing::TestParamInfo<RotationCase>& info) { return std::string(info.param.name); });

// The neutral driver counts as bad too. After B1 the list holds one of two; B2 would complete it,
// so the list is emptied instead.
TEST(DriverRotation, ScannedListStartsOverOnceItCoversEveryBadDriver) {
    const auto bad1 = MakeDriver("B1", CrimeType::BAD);
    const auto bad2 = MakeDriver("B2", CrimeType::NEUTRAL);
    DriverRotation rotation;
    rotation.SetDrivers({MakeDriver("g"), bad1, bad2});
    rotation.MarkScanned(MakeDriver("g2"));  // a good driver is not remembered
    rotation.MarkScanned(bad1);
    EXPECT_EQ(rotation.UsedBadCars().size(), 1u);
    rotation.MarkScanned(bad2);
    EXPECT_TRUE(rotation.UsedBadCars().empty());
}

// With true, g is good, drunk is special, own has a character and scanned is on the list, so free
// is the first match; last shows that later ones are not taken.
TEST(DriverRotation, OverrideCandidateIsTheFirstUnscannedOrdinaryBadDriver) {
    const auto good = MakeDriver("g");
    const auto drunk = MakeDriver("drunk", CrimeType::BAD, Special::DRUNK);
    const auto ownCharacter = MakeDriver("own", CrimeType::BAD, Special::NONE, "Bob");
    const auto scanned = MakeDriver("scanned", CrimeType::BAD);
    const auto free = MakeDriver("free", CrimeType::NEUTRAL);
    const auto last = MakeDriver("last", CrimeType::BAD);
    DriverRotation rotation;
    rotation.SetDrivers({good, drunk, ownCharacter, scanned, free, last});
    rotation.MarkScanned(scanned);

    EXPECT_EQ(rotation.OverrideCandidate(true), free);
    // A character of its own only counts against the driver when such drivers are used once.
    EXPECT_EQ(rotation.OverrideCandidate(false), ownCharacter);
}

// The drunk driver is bad but no candidate. With B scanned the list holds one of two, so it has
// not emptied by itself, yet no candidate is left: the call empties it and offers B again.
TEST(DriverRotation, OverrideCandidateStartsOverWhenEveryCandidateWasScanned) {
    const auto bad = MakeDriver("B", CrimeType::BAD);
    DriverRotation rotation;
    rotation.SetDrivers({bad, MakeDriver("D", CrimeType::BAD, Special::DRUNK), MakeDriver("g")});
    rotation.MarkScanned(bad);  // one of two bad drivers: the list holds it
    EXPECT_EQ(rotation.OverrideCandidate(true), bad);
    EXPECT_TRUE(rotation.UsedBadCars().empty());

    // Starting over finds no one where no driver is bad, so the answer is null.
    DriverRotation onlyGood;
    onlyGood.SetDrivers({MakeDriver("g")});
    EXPECT_EQ(onlyGood.OverrideCandidate(true), nullptr);
}

// r is still first and held back outside robber levels, so a takes all three turns.
TEST(DriverRotation, RemovedDriverLeavesTheTurns) {
    const auto once = MakeDriver("o");
    DriverRotation rotation;
    rotation.SetDrivers({MakeDriver("r"), once, MakeDriver("a")});
    rotation.Remove(once);
    EXPECT_EQ(Turns(rotation, false, 3), "aaa");
}

// Robbers are not counted, so the fourth car is the second ordinary one; the fifth is refused
// because the key has been taken.
TEST(PrizeKeyChoice, TheSecondOrdinaryCarOfAKeyLevelTakesTheKey) {
    const DriverData robber = *MakeDriver("r", CrimeType::BAD, Special::ROBBER);
    const DriverData ordinary = *MakeDriver("a");
    PrizeKeyChoice keyLevel;
    std::vector<bool> taken;
    for (const DriverData* driver : {&robber, &ordinary, &robber, &ordinary, &ordinary})
        taken.push_back(keyLevel.Take(true, *driver));
    EXPECT_EQ(taken, (std::vector<bool>{false, false, false, true, false}));

    // Asked twice, since the second ordinary car is the one that would take a key.
    PrizeKeyChoice otherLevel;
    EXPECT_FALSE(otherLevel.Take(false, ordinary));
    EXPECT_FALSE(otherLevel.Take(false, ordinary));
}

}  // namespace
