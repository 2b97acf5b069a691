/*
 * Builds Driver objects from JSON assets that each test writes through the fixture, then checks
 * which source supplies the plate, speeds, character, crimes and bribe. An asset has to be written
 * before Load reads it, and the character and plate pools have to be filled before a Driver that
 * lacks either is constructed. The bribe cases work on a counter kept in BucketGameplay: it is set
 * before CheckBribe and read back afterwards, so both the answer and the saved count are checked.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/patrol/drivers/CharacterManager.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/NumberPlateManager.h"
#include "game/save/BucketGameplay.h"
#include "tests/game/patrol/drivers/DriverFixture.h"

namespace {

class DriverTest : public zrtest::DriverFixture {};

TEST_F(DriverTest, AnOverrideKeepsTheCarsPlateAndSpeedsButTakesTheOtherDriversCharacterAndBehaviour) {
    RegisterCharacters({"Anna", "Ben"});
    WriteDriver("Drivers/Own", R"("numberPlate": "OWN 1", "minMaxSpeed": {"x": 10, "y": 12},
        "m_characterOverrideName": "Anna", "crimes": [{"crimeType": 0}], "pullOverRequest": 1, "ramsNeeded": 1)");
    WriteDriver("Drivers/Robber", R"("numberPlate": "ROB 2", "minMaxSpeed": {"x": 30, "y": 40},
        "m_characterOverrideName": "Ben", "specialDriver": 3, "randomDriver": 2, "pullOverRequest": 3, "ramsNeeded": 4,
        "crimes": [{"crimeType": 2, "crimeDescriptionKey": "DriverInfoBad.String1"}, {"crimeType": 1}])");
    const Driver own(Load("Drivers/Own"), nullptr);

    // The first argument supplies the car's side (plate and speeds), the loaded data the person's
    // side. The values set in both assets differ, so a field taken from the wrong source fails its
    // check.
    const Driver robber(own, Load("Drivers/Robber"));

    EXPECT_EQ(robber.numberPlate(), "OWN 1");
    EXPECT_EQ(robber.minMaxSpeed(), engine::Vector2(10.0f, 12.0f));
    EXPECT_EQ(robber.Character()->Path(), "Characters/Ben");
    EXPECT_EQ(robber.specialDriver(), DriverData::SpecialDrivers::ROBBER);
    EXPECT_EQ(robber.randomDriver(), RandomDriverManager::RandomDriverEnum::BAD);
    EXPECT_EQ(robber.clientID(), "Drivers/Robber");
    EXPECT_EQ(robber.analyticsName(), "Robber");
    EXPECT_EQ(robber.pullOverRequest(), 3);
    EXPECT_EQ(robber.ramsNeeded(), 4);
    // The crimes are replaced, not merged: the own driver's single crime of type 0 would otherwise
    // raise the GOOD count to 1.
    EXPECT_EQ(robber.NumOfCrimesInCategory(CrimeType::BAD), 1);
    EXPECT_EQ(robber.NumOfCrimesInCategory(CrimeType::NEUTRAL), 1);
    EXPECT_EQ(robber.NumOfCrimesInCategory(CrimeType::GOOD), 0);
    EXPECT_EQ(robber.crimes().front().crimeDescriptionKey, "DriverInfoBad.String1");
}

TEST_F(DriverTest, DriversWithoutCharacterOrPlateTakeThePoolsInTurn) {
    RegisterCharacters({"Anna", "Ben", "Cleo"});
    MakeManager<CharacterManager>([](CharacterManager& m) { m.SetCharacterIDs({"Anna", "Ben", "Cleo"}); });
    MakeManager<NumberPlateManager>([](NumberPlateManager& m) { m.SetPlates({"P1", "P2", "P3"}); });
    WriteDriver("Drivers/Anyone");

    std::vector<std::string> characters;
    std::vector<std::string> plates;
    // Four cars for pools of three, so the fourth has to wrap round.
    for (int car = 0; car < 4; ++car) {
        const Driver driver(Load("Drivers/Anyone"), nullptr);
        characters.push_back(driver.Character()->Path());
        plates.push_back(driver.numberPlate());
    }

    // Each in the pool once, in the shuffled order, then the order again.
    EXPECT_EQ(std::set<std::string>(characters.begin(), characters.begin() + 3),
              (std::set<std::string>{"Characters/Anna", "Characters/Ben", "Characters/Cleo"}));
    // Equality with the first entry shows that the order is not shuffled anew when the pool runs
    // out.
    EXPECT_EQ(characters[3], characters[0]);
    EXPECT_EQ(std::set<std::string>(plates.begin(), plates.begin() + 3), (std::set<std::string>{"P1", "P2", "P3"}));
    EXPECT_EQ(plates[3], plates[0]);
}

TEST_F(DriverTest, WithOneCharacterEveryDriverGetsIt) {
    RegisterCharacters({"Solo"});
    CharacterManager::Instance()->SetCharacterIDs({"Solo"});
    // With a pool of one, the second and third draws already wrap round.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CharacterManager::Instance()->GetRandomChar()->Path(), "Characters/Solo");
}

// Neither pool is filled, so construction still succeeds but leaves a null character and an empty
// plate. Code that reads Character() has to allow for null.
TEST_F(DriverTest, EmptyPoolsGiveNothingAndSaySo) {
    WriteDriver("Drivers/Anyone");
    const Driver driver(Load("Drivers/Anyone"), nullptr);
    EXPECT_EQ(driver.Character(), nullptr);
    EXPECT_EQ(driver.numberPlate(), "");
    EXPECT_TRUE(Logged("The character manager has no characters to hand out"));
    EXPECT_TRUE(Logged("The number plate pool is empty"));
}

// One row of the bribe table. With a bribe every 3 suspects, a count of 1 becomes 2 without a
// bribe, while a count of 2 reaches 3, bribes and goes back to 0.
struct BribeCase {
    const char* name;
    bool arrestUnlocked;
    // A JSON array, pasted as it stands into the driver asset.
    const char* crimes;
    int bribeEveryXSuspects;
    int timesBefore;
    bool willBribe;
    int timesAfter;
};

class DriverBribeTest : public zrtest::DriverFixture, public testing::WithParamInterface<BribeCase> {};

TEST_P(DriverBribeTest, EverySoManyStoppedBadSuspectsOfferABribe) {
    const BribeCase& c = GetParam();
    ASSERT_TRUE(StartWithSettings(R"("bribeSettings": {"bribeEveryXSuspects": )" +
                                  std::to_string(c.bribeEveryXSuspects) + "}"));
    if (c.arrestUnlocked) BucketGameplay::SetToolsUnlocked({"Pursuit", "Arrest"});
    BucketGameplay::SetTimesForBribe(c.timesBefore);
    WriteDriver("Drivers/Suspect", std::string(R"("numberPlate": "S", "crimes": )") + c.crimes);
    Driver suspect(Load("Drivers/Suspect"), nullptr);

    suspect.CheckBribe();

    EXPECT_EQ(suspect.willBribe(), c.willBribe);
    // No row expects -1, so that argument cannot be mistaken for a real count.
    EXPECT_EQ(BucketGameplay::GetTimesForBribe(-1), c.timesAfter);
}

// Only the first crime decides: a good one followed by a bad one gives no bribe. The rows that
// never bribe also show that such a suspect is not counted, since their count stays 0 where
// counting would make it 1. With an interval of 0 and 5 earlier suspects, the next one bribes and
// the count still restarts at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DriverBribeTest,
    testing::Values(BribeCase{"CountsTowardTheNext", true, R"([{"crimeType": 2}])", 3, 1, false, 2},
                    BribeCase{"TheXthBribesAndTheCountStartsOver", true, R"([{"crimeType": 1}])", 3, 2, true, 0},
                    BribeCase{"EveryOneBribesAtOne", true, R"([{"crimeType": 2}])", 1, 0, true, 0},
                    BribeCase{"EveryOneBribesBelowOne", true, R"([{"crimeType": 2}])", 0, 5, true, 0},
                    BribeCase{"AGoodFirstCrimeNever", true, R"([{"crimeType": 0}, {"crimeType": 2}])", 1, 0, false, 0},
                    BribeCase{"NoCrimeNever", true, "[]", 1, 0, false, 0},
                    BribeCase{"NotBeforeTheArrestTool", false, R"([{"crimeType": 2}])", 1, 0, false, 0}),
    [](const testing::TestParamInfo<BribeCase>& info) { return info.param.name; });

}  // namespace
