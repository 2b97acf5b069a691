/*
 * Checks the running score and the records taken from it, which are kept apart for each placement.
 * AddScore builds up a game's score and UpdateScores settles it: the run best and the saved best
 * are updated and the score goes back to 0. Restarting the manager drops the run best but not the
 * saved one.
 */
#include <vector>

#include <gtest/gtest.h>

#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "kit/Score/ScoreManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/kit/KitSaveDataFixture.h"

namespace ZRGameplay {
namespace {

class ScoreManagerTest : public zrtest::KitSaveDataFixture {
protected:
    static ScoreManager& Scores() { return *ScoreManager::Instance(); }

    static void PlayGame(int score) {
        Scores().AddScore(score);
        Scores().UpdateScores();
    }
};

TEST_F(ScoreManagerTest, ScoreChangedFollowsEveryAddButOnlyRealSets) {
    std::vector<int> raised;
    const auto subscription = ScoreManager::ScoreChanged().Subscribe([&](int score) { raised.push_back(score); });
    // AddScore raises the event even for 0, whereas SetScore stays silent when the value is
    // unchanged; hence 0, 7 and 7 + 3 = 10.
    Scores().AddScore(0);
    Scores().SetScore(0);
    Scores().SetScore(7);
    Scores().AddScore(3);
    EXPECT_EQ(raised, (std::vector<int>{0, 7, 10}));
}

TEST_F(ScoreManagerTest, TheBestScoreSurvivesARestartAndALowerScoreNeverReplacesIt) {
    PlayGame(50);
    EXPECT_EQ(Scores().BestScore(), 50);
    EXPECT_EQ(Scores().Score(), 0);

    Restart<ScoreManager>();
    EXPECT_EQ(Scores().BestScore(), 50);
    EXPECT_EQ(Scores().BestSessionScore(), 0) << "the run best starts again with the process";
    PlayGame(20);
    EXPECT_EQ(Scores().BestSessionScore(), 20);

    Restart<ScoreManager>();
    EXPECT_EQ(Scores().BestScore(), 50);
    PlayGame(60);
    Restart<ScoreManager>();
    EXPECT_EQ(Scores().BestScore(), 60);
}

TEST_F(ScoreManagerTest, ABestKeptByAnOlderBuildStillCountsUntilBeaten) {
    // These preference keys must keep their exact spelling, or the stored record is not found. The
    // 70 outlasts a game of 40; 90 beats it and goes into the save bucket.
    engine::PlayerPrefs::SetInt("bestScoreDetaulf", 70);
    engine::PlayerPrefs::SetInt("bestScorehard", 30);
    EXPECT_EQ(Scores().BestScore(), 70);
    EXPECT_EQ(Scores().GetBestScore("hard"), 30);
    PlayGame(40);
    EXPECT_EQ(Scores().BestScore(), 70);
    PlayGame(90);
    EXPECT_EQ(BucketGameplaySubmodule::GetScoreManagerBestScore(ScoreManager::DEFAULT, 0), 90);
}

TEST_F(ScoreManagerTest, EachPlacementKeepsItsOwnRecords) {
    int placementChanges = 0;
    const auto subscription = ScoreManager::PlacementChanged().Subscribe([&] { ++placementChanges; });
    PlayGame(25);
    Scores().ChangePlacement("hard");
    EXPECT_EQ(Scores().BestScore(), 0);
    EXPECT_EQ(Scores().BestSessionScore(), 0);
    PlayGame(10);
    EXPECT_EQ(Scores().GetBestScore(ScoreManager::DEFAULT), 25);
    EXPECT_EQ(Scores().GetBestScore(), 10);

    Scores().ChangePlacement(std::string(ScoreManager::DEFAULT));
    // Changing to the placement already in use raises no event, so three calls make two changes.
    Scores().ChangePlacement(std::string(ScoreManager::DEFAULT));
    EXPECT_EQ(placementChanges, 2);
    EXPECT_EQ(Scores().BestScore(), 25);
    EXPECT_EQ(Scores().BestSessionScore(), 25);
}

}  // namespace
}  // namespace ZRGameplay
