#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/leaderboard/RandomAINameManager.h"
#include "platform/engine/Resources.h"
#include "tests/support/EngineTest.h"

namespace {

class RandomAINameManagerTest : public zrtest::EngineTest {
protected:
    static std::vector<std::string> Read(int count, std::string (*next)()) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(next());
        return names;
    }
    [[nodiscard]] static RandomAINameManager::NameLists Shipped() {
        return *engine::Resources::Load<RandomAINameManager::NameLists>(RandomAINameManager::NAME_LISTS);
    }
};

TEST_F(RandomAINameManagerTest, TheGeneralListGivesEveryNameInTurnAndThe456thIsTheFirstAgain) {
    const auto names = Read(456, &RandomAINameManager::GetRandomName);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end() - 1), Shipped().nameList);
    EXPECT_EQ(names.back(), names.front());
}

// The restricted list is shorter than the general one: a shared cursor would point past its end.
TEST_F(RandomAINameManagerTest, TheRestrictedListKeepsACursorOfItsOwn) {
    (void)Read(300, &RandomAINameManager::GetRandomName);
    const auto restricted = Read(272, &RandomAINameManager::GetRandomNameRestricted);
    const auto shipped = Shipped().nameListRestricted;
    ASSERT_EQ(shipped.size(), 271U);
    EXPECT_EQ(std::vector<std::string>(restricted.begin(), restricted.end() - 1), shipped);
    EXPECT_EQ(restricted.back(), shipped.front());
}

TEST_F(RandomAINameManagerTest, AShuffleReordersTheNamesInPlace) {
    RandomAINameManager::ShuffleList(7);
    const auto shuffled = Read(455, &RandomAINameManager::GetRandomName);
    const auto shipped = Shipped().nameList;
    EXPECT_NE(shuffled, shipped);
    EXPECT_EQ(std::multiset<std::string>(shuffled.begin(), shuffled.end()),
              std::multiset<std::string>(shipped.begin(), shipped.end()));
}

}  // namespace
