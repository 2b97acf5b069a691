/*
 * Checks how player decisions turn into a score and how that score picks a flavour text. A test
 * hands over a car through HandOverManager, so that its driver's crimes become the measure, then
 * records choices on ResultsFlavourTextManager and reads back the score, the count or the chosen
 * entry. Both managers are reached through Instance(), so decisions pile up within a test until
 * ClearDecisions is called. The entry depends on the score divided by the best possible one, which
 * is 2 points for each decision in the cases here.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/flavour/ResultsFlavourTextManager.h"
#include "game/patrol/Car.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/drivers/Crime.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/DriverData.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetsFolder.h"

namespace {

class ResultsFlavourTextManagerTest : public zrtest::EngineTest {
protected:
    // Hands over a car whose driver has these crimes; none hands over no car.
    static void HandOver(const std::vector<CrimeType>& crimes) {
        // With an empty list the loop adds nothing, yet a car is still stored, so a driver without
        // crimes takes the place of the one from the previous call.
        auto data = std::make_shared<DriverData>();
        for (const CrimeType type : crimes) data->crimes.push_back(Crime{type, "Crime"});
        auto* car = engine::GameObject::Create("Car")->AddComponent<Car>();
        car->SetDriver(std::make_shared<Driver>(data, car));
        HandOverManager::Instance()->StoreCar(car);
    }
    // Clearing first leaves one decision in the total, so the score returned is the points of this
    // choice alone.
    static float ScoreOf(PlayerChoice choice) {
        ResultsFlavourTextManager* results = ResultsFlavourTextManager::Instance();
        results->ClearDecisions();
        results->RecordDecision(choice);
        return results->CurrentScore();
    }
};

// The driver's worst crime grades the decision: 2 points when it fits, 1 a step off, 0 further.
TEST_F(ResultsFlavourTextManagerTest, ADecisionScoresByHowWellItFitsTheWorstCrime) {
    struct Case {
        std::vector<CrimeType> crimes;
        PlayerChoice choice;
        float score;
    };
    // Arresting a driver with GOOD and BAD crimes gives 2, because the BAD one decides. For a
    // NEUTRAL driver FINE fits, and both ARREST and LET_GO are one step away, so each gives 1.
    // BRIBE gives 2 at either end of the scale.
    const std::vector<Case> cases{
        {{CrimeType::GOOD, CrimeType::BAD}, PlayerChoice::ARREST, 2.0f},
        {{CrimeType::BAD}, PlayerChoice::LET_GO, 0.0f},
        {{CrimeType::BAD}, PlayerChoice::RAM, 2.0f},
        {{CrimeType::NEUTRAL}, PlayerChoice::FINE, 2.0f},
        {{CrimeType::NEUTRAL}, PlayerChoice::ARREST, 1.0f},
        {{CrimeType::NEUTRAL}, PlayerChoice::LET_GO, 1.0f},
        {{CrimeType::GOOD}, PlayerChoice::LET_GO, 2.0f},
        {{CrimeType::GOOD}, PlayerChoice::FINE, 1.0f},
        {{CrimeType::GOOD}, PlayerChoice::ARREST, 0.0f},
        {{CrimeType::GOOD}, PlayerChoice::BRIBE, 2.0f},
        {{CrimeType::BAD}, PlayerChoice::BRIBE, 2.0f},
        {{}, PlayerChoice::LET_GO, 2.0f},
    };
    // The cases run in one test on the same managers, so the car has to be handed over before each
    // choice is scored.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        HandOver(cases[i].crimes);
        EXPECT_FLOAT_EQ(ScoreOf(cases[i].choice), cases[i].score) << "case " << i;
    }
}

TEST_F(ResultsFlavourTextManagerTest, EveryDecisionCountsAndClearingStartsTheLevelAfresh) {
    ResultsFlavourTextManager* results = ResultsFlavourTextManager::Instance();
    results->RecordDecision(PlayerChoice::LET_GO);  // no car handed over: the driver counts as good
    results->RecordDecision(PlayerChoice::SUSPICIOUS);
    // The sum is 2 for letting a good driver go, 0 for the suspicion and 2 for the story stage: 4
    // points over 3 decisions.
    results->CompletedPoliceStoryStage();
    EXPECT_EQ(results->AmountOfDecisions(), 3);
    EXPECT_FLOAT_EQ(results->CurrentScore(), 4.0f) << "a suspicion only counts; a story stage is a good decision";
    EXPECT_TRUE(m_log.Contains("Decision recorded: SUSPICIOUS, new score: 2"));

    results->ClearDecisions();
    EXPECT_EQ(results->AmountOfDecisions(), 0);
    EXPECT_FLOAT_EQ(results->CurrentScore(), 0.0f);
}

// The share of the best score picks the first entry that reaches it, the entries written as
// authored, in ascending order.
TEST_F(ResultsFlavourTextManagerTest, TheShareOfTheBestScoreChoosesTheFirstEntryThatReachesIt) {
    const zrtest::TempAssetsFolder assets;
    // The highest maxValue is 0.75, which leaves shares above it without an entry.
    assets.Write(std::string(ResultsFlavourTextManager::RESULTS_FLAVOUR_TEXTS) + ".json", R"({"m_flavourText": [
        {"localisationKeys": ["Results.Bad1"], "maxValue": 0.25, "analyticsString": "bad"},
        {"localisationKeys": ["Results.Neutral1"], "maxValue": 0.5, "analyticsString": "neutral"},
        {"localisationKeys": ["Results.Good1"], "emoji": "Emojis/Good", "maxValue": 0.75, "analyticsString": "good"}]})");
    ResultsFlavourTextManager* results = ResultsFlavourTextManager::Instance();
    // Each list starts from no decisions, so its share does not depend on the lists tried before
    // it.
    const auto resultAfter = [results](const std::vector<PlayerChoice>& choices) {
        results->ClearDecisions();
        for (const PlayerChoice choice : choices) results->RecordDecision(choice);
        return results->GetFlavourTextStructForResult().analyticsString;
    };
    HandOver({CrimeType::GOOD});
    EXPECT_EQ(resultAfter({PlayerChoice::ARREST}), "bad") << "a share of 0";
    // 2 points and 0 points make 2 out of 4. The limit itself belongs to the entry.
    EXPECT_EQ(resultAfter({PlayerChoice::LET_GO, PlayerChoice::ARREST}), "neutral") << "a share of 0.5 reaches 0.5";
    EXPECT_EQ(resultAfter({PlayerChoice::LET_GO, PlayerChoice::LET_GO, PlayerChoice::FINE}), "")
        << "a share of 5/6 is beyond every entry";
    // 2 and 1 points make 3 out of 4, exactly the 0.75 of the last entry. These decisions stay
    // recorded for the emoji check that follows.
    EXPECT_EQ(resultAfter({PlayerChoice::LET_GO, PlayerChoice::FINE}), "good");
    EXPECT_EQ(results->GetFlavourTextStructForResult().emoji.Path(), "Emojis/Good");
}

TEST_F(ResultsFlavourTextManagerTest, NoDecisionGivesTheEmptyEntry) {
    ResultsFlavourTextManager* results = ResultsFlavourTextManager::Instance();
    results->RecordDecision(PlayerChoice::LET_GO);
    // An entry found before clearing shows that the empty result below comes from having no
    // decisions, not from having no texts.
    ASSERT_FALSE(results->GetFlavourTextStructForResult().localisationKeys.empty()) << "the shipped entries";
    results->ClearDecisions();
    const ResultsFlavourTextManager::FlavourTextStruct empty = results->GetFlavourTextStructForResult();
    EXPECT_TRUE(empty.localisationKeys.empty());
    EXPECT_FALSE(empty.emoji);
    EXPECT_EQ(empty.maxValue, 0.0f);
    EXPECT_EQ(empty.analyticsString, "");
}

}  // namespace
