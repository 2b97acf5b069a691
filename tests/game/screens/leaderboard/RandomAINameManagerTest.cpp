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

// The lists and their cursors live as long as the process, so each test starts wherever earlier
// reads and shuffles left them and checks what holds from any cursor.
TEST_F(RandomAINameManagerTest, TheGeneralListGivesEveryNameInTurnAndThe456thIsTheFirstAgain) {
    const auto names = Read(456, &RandomAINameManager::GetRandomName);
    const auto shipped = Shipped().nameList;
    ASSERT_EQ(shipped.size(), 455U);
    EXPECT_EQ(std::multiset<std::string>(names.begin(), names.end() - 1),
              std::multiset<std::string>(shipped.begin(), shipped.end()));
    EXPECT_EQ(names.back(), names.front());
    EXPECT_EQ(Read(455, &RandomAINameManager::GetRandomName), std::vector<std::string>(names.begin() + 1, names.end()))
        << "the next round repeats the order";
}

// The restricted list is shorter than the general one: a shared cursor would point past its end,
// and reads of the general list would move the restricted one on.
TEST_F(RandomAINameManagerTest, TheRestrictedListKeepsACursorOfItsOwn) {
    auto restricted = Read(1, &RandomAINameManager::GetRandomNameRestricted);
    (void)Read(300, &RandomAINameManager::GetRandomName);
    const auto rest = Read(271, &RandomAINameManager::GetRandomNameRestricted);
    restricted.insert(restricted.end(), rest.begin(), rest.end());
    const auto shipped = Shipped().nameListRestricted;
    ASSERT_EQ(shipped.size(), 271U);
    EXPECT_EQ(std::multiset<std::string>(restricted.begin(), restricted.end() - 1),
              std::multiset<std::string>(shipped.begin(), shipped.end()));
    EXPECT_EQ(restricted.back(), restricted.front());
}

TEST_F(RandomAINameManagerTest, AShuffleReordersTheNamesInPlace) {
    const auto before = Read(455, &RandomAINameManager::GetRandomName);
    RandomAINameManager::ShuffleList(7);
    const auto shuffled = Read(455, &RandomAINameManager::GetRandomName);
    EXPECT_NE(shuffled, before);
    EXPECT_EQ(std::multiset<std::string>(shuffled.begin(), shuffled.end()),
              std::multiset<std::string>(before.begin(), before.end()));
}

}  // namespace
