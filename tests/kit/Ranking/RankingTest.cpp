/*
 * Checks the order of a ranking and the rows that a widget fills from it. Players enter the
 * ranking by being created, and changed points are sorted in when a frame runs, so the tests set
 * points, run a frame and then read the order or the row texts. Rows keep plain pointers to scene
 * objects, which lets a test look at what a cell wrote.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Ranking/RankedPlayer.h"
#include "kit/Ranking/RankingCell.h"
#include "kit/Ranking/RankingManager.h"
#include "kit/Ranking/RealTimeRankingWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace ZRGameplay {
namespace {

using engine::GameObject;

class RankingTest : public zrtest::EngineTest {
protected:
    static RankedPlayer& Player(const std::string& name, int points, bool isPlayer = false) {
        auto* player = GameObject::Create(name)->AddComponent<RankedPlayer>();
        player->Init(name, isPlayer);
        player->SetPoints(points);
        return *player;
    }
    static std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const RankedPlayer* player : RankingManager::Instance()->SortedPlayers()) names.push_back(player->Name());
        return names;
    }
    struct Row {
        RankingCell* cell;
        engine::ui::Text* name;
        engine::ui::Text* position;
        engine::ui::Image* icon;
    };
    static Row MakeRow(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        Row row{object->AddComponent<RankingCell>(), GameObject::Create(name + "Name")->AddComponent<engine::ui::Text>(),
                GameObject::Create(name + "Position")->AddComponent<engine::ui::Text>(),
                GameObject::Create(name + "Icon")->AddComponent<engine::ui::Image>()};
        row.cell->SetTexts(row.name, nullptr, row.position);
        row.cell->SetImages(nullptr, row.icon);
        return row;
    }
};

// Bob leads with 20 points. The three on 10 are split first by the player flag, which puts Me
// ahead, and then by name in falling order, Zed before Amy.
TEST_F(RankingTest, MostPointsLeadThenThePlayerThenLaterNamesFirst) {
    Player("Amy", 10);
    Player("Zed", 10);
    Player("Me", 10, true);
    RankedPlayer& bob = Player("Bob", 20);
    int changes = 0;
    const auto subscription = RankingManager::RankingChanged().Subscribe([&] { ++changes; });
    RunFrames(1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Bob", "Me", "Zed", "Amy"}));
    EXPECT_EQ(changes, 1);
    RunFrames(1);
    EXPECT_EQ(changes, 1) << "an unchanged ranking is not announced";

    // The reset alone leaves the old order standing; adding a point makes the next frame sort
    // again, and Bob goes last with 1 point. GetPosition counts from 0, so the last of four is 3,
    // while the row texts count from 1.
    bob.Reset();
    RunFrames(1);
    EXPECT_EQ(changes, 1) << "a reset does not re-sort";
    bob.AddPoints(1);
    RunFrames(1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Me", "Zed", "Amy", "Bob"}));
    EXPECT_EQ(bob.GetPosition(), 3);

    // Destroying takes the player out at once, without a frame in between.
    engine::Object::DestroyImmediate(bob.gameObject());
    EXPECT_EQ(Order(), (std::vector<std::string>{"Me", "Zed", "Amy"}));
}

// Me has 50 points behind rivals on 100, 99, 98 and 97. That is fifth place, below the three top
// rows, so the extra row must show it.
TEST_F(RankingTest, ARealTimeWidgetShowsTheTopAndThePlayerBelowIt) {
    for (int i = 0; i < 4; ++i) Player("Rival" + std::to_string(i), 100 - i);
    Player("Me", 50, true);
    Player("Last", 10);
    std::vector<Row> top{MakeRow("First"), MakeRow("Second"), MakeRow("Third")};
    const Row extra = MakeRow("Extra");
    auto* widget = GameObject::Create("Widget")->AddComponent<RealTimeRankingWidget>();
    widget->SetElements({top[0].cell, top[1].cell, top[2].cell}, extra.cell);
    RunFrames(1);

    EXPECT_EQ(top[0].name->text(), "Rival0");
    EXPECT_EQ(top[2].position->text(), "3");
    EXPECT_EQ(top[0].icon->color(), engine::Color::yellow());
    EXPECT_EQ(top[2].icon->color(), engine::Color::magenta());
    EXPECT_TRUE(extra.cell->gameObject()->activeSelf());
    EXPECT_EQ(extra.name->text(), "Me");
    EXPECT_EQ(extra.position->text(), "5");
    EXPECT_EQ(extra.icon->color(), engine::Color::black());

    // Index 4 is Me. With 1000 points it moves into the top rows, and the extra row hides so that
    // the player is not listed twice.
    RankingManager::Instance()->SortedPlayers()[4]->SetPoints(1000);
    RunFrames(1);
    EXPECT_EQ(top[0].name->text(), "Me");
    EXPECT_FALSE(extra.cell->gameObject()->activeSelf());
}

// One player fills one of two rows. A null in place of the extra row is accepted.
TEST_F(RankingTest, RowsBeyondTheRankingAreHidden) {
    Player("Only", 1);
    std::vector<Row> top{MakeRow("First"), MakeRow("Second")};
    auto* widget = GameObject::Create("Widget")->AddComponent<RealTimeRankingWidget>();
    widget->SetElements({top[0].cell, top[1].cell}, nullptr);
    RunFrames(1);
    EXPECT_TRUE(top[0].cell->gameObject()->activeSelf());
    EXPECT_FALSE(top[1].cell->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ZRGameplay
