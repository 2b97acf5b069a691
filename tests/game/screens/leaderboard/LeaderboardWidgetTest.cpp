/*
 * Checks how the leaderboard turns a saved score and a level's earnings into an old and a new
 * rank, and how its column of cells moves between them. The fixture starts the game with known
 * board settings, and Board() saves a score, builds a canvas by hand and gives the widget its
 * parts before its score. SetStarted then begins the scroll, which the tests follow by running
 * game time. Two derived fixtures replace the settings to cover a board in coins and one with zero
 * totals.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/BucketLeaderboard.h"
#include "game/screens/leaderboard/LeaderboardCell.h"
#include "game/screens/leaderboard/LeaderboardScreenTemplate.h"
#include "game/screens/leaderboard/LeaderboardWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/UI/TemplateParts.h"
#include "tests/game/screens/levelcomplete/LevelCompleteFixture.h"

namespace {

using Parts = ZRCore::UI::TemplateParts;

// A board of 100 players whose score fraction is their rank fraction: rank r holds 10,000 - 100 r
// of a top score of 10,000; scores count ten times the earnings. Eleven cells on a 1,100-unit band.
class LeaderboardWidgetTest : public zrtest::LevelCompleteFixture {
protected:
    // The settings are written before the start that reads them, and the screen's template is
    // registered before Board() looks up its cell. BoardSettings() is virtual and called from here
    // and not from a constructor, so a derived fixture's version is used.
    void SetUp() override {
        LevelCompleteFixture::SetUp();
        CopyShipped({"Animators/LeaderboardCell.json"});
        WriteSettings(EARNINGS, BoardSettings());
        ASSERT_TRUE(StartOnline());
        LeaderboardScreenTemplate::Register();
    }
    [[nodiscard]] virtual std::string BoardSettings() const {
        return R"("leaderboardSettings": {"enabled": true, "topPlayerScore": 10000, "totalPlayers": 100,
            "scoreMultiplier": 10.0})";
    }
    // The board for this level's earnings over a saved score, after its first frames.
    LeaderboardWidget& Board(int savedScore, int earnings) {
        // The saved score has to be stored before the widget gets its earnings, since the old rank
        // comes from it and the new score is added to it.
        BucketLeaderboard::SetPlayerScore(savedScore);
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        Parts::AddRect(*canvas, {0.0f, 0.0f}, {1.0f, 1.0f});
        engine::GameObject& content = Parts::AddChild(*canvas, "Content", {0.0f, 0.0f}, {1.0f, 1.0f});
        // The content stretches with the canvas, so its size delta is added to the canvas height.
        // Subtracting the present height makes the band 1,100 units whatever the canvas measures:
        // at 1,920 the delta is -820.
        content.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({0.0f, 1100.0f - Band(content)});
        engine::GameObject& player = Parts::AddChild(*canvas, "Player", {0.0f, 0.0f}, {1.0f, 1.0f});
        auto* widget = canvas->AddComponent<LeaderboardWidget>();
        // Linear curves leave a fraction as it is, so the expected ranks can be worked out by
        // hand.
        widget->SetParts({.numCells = 11,
                          .cellPrefab = engine::TemplateRegistry::Find(LeaderboardScreenTemplate::CELL),
                          .content = content.GetComponent<engine::ui::RectTransform>(),
                          .playerTransform = player.transform(),
                          .scrollTime = 2.0f,
                          .curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f),
                          .scoreDistribution = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f),
                          .invScoreDistribution = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f),
                          .rankOffset = 6});
        widget->SetScore(earnings);
        RunFrames(4);
        return *widget;
    }
    static float Band(const engine::GameObject& content) {
        return content.GetComponent<engine::ui::RectTransform>()->rect().height;
    }
    // This reads the part's own active flag, so the answer holds even when the whole cell is
    // hidden. The cell must have a child of that name.
    static bool Shown(const LeaderboardCell& cell, const char* part) {
        return cell.transform()->Find(part)->gameObject()->activeSelf();
    }
    static std::vector<int> Ranks(const LeaderboardWidget& board) {
        std::vector<int> ranks;
        for (const LeaderboardCell* cell : board.Cells()) ranks.push_back(cell->Rank());
        return ranks;
    }
};

// A first visit starts at the bottom; 2,550 points reach rank 74, the first whose score (2,600) is
// not below them.
TEST_F(LeaderboardWidgetTest, TheNewScoreFindsTheFirstRankWhoseScoreItDoesNotPass) {
    const LeaderboardWidget& board = Board(0, 255);
    EXPECT_EQ(board.NewPlayerScore(), 2550);
    EXPECT_EQ(board.PlayerRank(), 100);
    EXPECT_EQ(board.NewPlayerRank(), 74);
    EXPECT_EQ(BucketLeaderboard::GetPlayerScore(0), 2550) << "saved before any scrolling";
    ASSERT_NE(board.PlayerCell(), nullptr);
    EXPECT_EQ(board.PlayerCell()->Rank(), 100);
    // The column reaches five ranks to either side of the player, and at the bottom it runs on
    // past the 100 players.
    EXPECT_EQ(Ranks(board), (std::vector<int>{95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105}));
}

TEST_F(LeaderboardWidgetTest, TheScrollCountsThePlayersRankDownToTheNewOne) {
    LeaderboardWidget& board = Board(0, 255);
    bool finished = false;
    board.SetStarted([&finished] { finished = true; });
    RunFor(1.0f);
    // The scroll is linear over 2 seconds and covers 26 ranks, so after 1 second it has passed 13
    // of them: 100 - 13 = 87.
    EXPECT_NEAR(board.PlayerCell()->Rank(), 87, 1) << "half way";
    RunFor(1.1f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(board.PlayerCell()->Rank(), 74);
    // The player's own cell is hidden at the end, and every other cell shows.
    for (const LeaderboardCell* cell : board.Cells())
        EXPECT_EQ(cell->gameObject()->activeSelf(), cell->Rank() != 74) << cell->Rank();
}

// A board whose player would climb past rank 1 stops there: rank 0 is only ever held, not taken.
TEST_F(LeaderboardWidgetTest, TheWalkNeverTakesTheTopRank) {
    // A saved 9,050 stands at rank 9, whose score is 9,100. The new score is 9,050 + 6,000 =
    // 15,050, above the top score.
    const LeaderboardWidget& board = Board(9050, 600);
    EXPECT_EQ(board.PlayerRank(), 9);
    EXPECT_EQ(board.NewPlayerRank(), 1);
}

TEST_F(LeaderboardWidgetTest, NoEarningsOnAFirstVisitMeanNoWalkAndNoScroll) {
    LeaderboardWidget& board = Board(0, 0);
    EXPECT_EQ(board.NewPlayerRank(), board.PlayerRank());
    const std::vector<int> before = Ranks(board);
    board.SetStarted({});
    // The wait is longer than the 2-second scroll, so a scroll started by mistake would have
    // changed the ranks by now.
    RunFor(2.5f);
    EXPECT_EQ(Ranks(board), before);
}

// Near the top the column starts above rank 0; those places stay empty.
TEST_F(LeaderboardWidgetTest, NearTheTopTheCellsAboveRankZeroStayHidden) {
    // 9,750 lies between rank 3 (9,700) and rank 2 (9,800), so the player holds rank 2 and the
    // column starts at 2 - 5 = -3.
    LeaderboardWidget& board = Board(9750, 0);
    ASSERT_EQ(board.PlayerRank(), 2);
    EXPECT_EQ(Ranks(board), (std::vector<int>{-3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7}));
    board.SetStarted({});
    RunFrames(2);
    for (const LeaderboardCell* cell : board.Cells()) {
        EXPECT_EQ(cell->gameObject()->activeSelf(), cell->Rank() >= 0 && cell->Rank() != 2) << cell->Rank();
        EXPECT_EQ(Shown(*cell, "GoldBG"), cell->Rank() == 0) << cell->Rank();
        EXPECT_FALSE(Shown(*cell, "CoinIcon")) << "scores count ten times the coins";
    }
}

class LeaderboardInCoinsTest : public LeaderboardWidgetTest {
protected:
    [[nodiscard]] std::string BoardSettings() const override {
        // A multiplier of 1 makes score and coins the same number, which is when the cells show
        // the coin icon.
        return R"("leaderboardSettings": {"enabled": true, "scoreMultiplier": 1.0})";
    }
};

TEST_F(LeaderboardInCoinsTest, ABoardThatDoesNotMultiplyShowsItsScoresInCoins) {
    const LeaderboardWidget& board = Board(0, 100);
    for (const LeaderboardCell* cell : board.Cells()) EXPECT_TRUE(Shown(*cell, "CoinIcon"));
}

// Remote settings of no players and no top score: every fraction reads 1 instead of dividing.
class LeaderboardZeroTotalsTest : public LeaderboardWidgetTest {
protected:
    [[nodiscard]] std::string BoardSettings() const override {
        return R"("leaderboardSettings": {"enabled": true, "topPlayerScore": 0, "totalPlayers": 0})";
    }
};

TEST_F(LeaderboardZeroTotalsTest, TheBoardStandsAtTheTopWithoutDividingByZero) {
    const LeaderboardWidget& board = Board(500, 100);
    // The old and the new rank are both 0, so the earnings move nobody.
    EXPECT_EQ(board.PlayerRank(), 0);
    EXPECT_EQ(board.NewPlayerRank(), 0);
    EXPECT_EQ(Ranks(board), (std::vector<int>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}));
}

}  // namespace
