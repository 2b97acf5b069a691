// The city map's territories on the map scene (orders 0 to 2, unlocking at player levels 1, 4
// and 8): which show their markers and which start off the map, the camera's move to the newest
// unlockable one, and an unlock that takes the lower orders with it.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/modes/citymap/DragCamera.h"
#include "game/modes/citymap/LockedZone.h"
#include "game/modes/citymap/ZoneManager.h"
#include "game/save/BucketGameplay.h"
#include "tests/game/modes/citymap/CityMapFixture.h"
#include "tests/support/VectorNear.h"

namespace {

using engine::Vector3;

// ReachedOrder takes a zero-based level index, so index 4 is player level 5: levels 1 and 4 are
// reached, 8 is not, and the answer is order 1. Index 7 is level 8 exactly, which already counts
// as reached. The scan does not stop at the first level still out of reach: for {2, 1} at index 0,
// order 0 needs level 2 but order 1 needs only level 1, so 1 wins. An empty list gives -1.
TEST(ZoneManagerReachedOrderTest, TheLastOrderWhoseLevelIsReachedWins) {
    const std::vector<int> unlocks{1, 4, 8};
    EXPECT_EQ(ZoneManager::ReachedOrder(4, unlocks), 1) << "player level 5";
    EXPECT_EQ(ZoneManager::ReachedOrder(0, unlocks), 0);
    EXPECT_EQ(ZoneManager::ReachedOrder(7, unlocks), 2);
    EXPECT_EQ(ZoneManager::ReachedOrder(0, {2, 1}), 1) << "every entry is tested";
    EXPECT_EQ(ZoneManager::ReachedOrder(5, {}), -1);
}

class ZonesTest : public zrtest::CityMapFixture {
protected:
    // The unlock levels are written before a test opens the map, so the zones start with these
    // values and not with the fixture's own.
    void SetUp() override {
        CityMapFixture::SetUp();
        MapSettings(R"({"territoryUnlocksAtLevelX": [1, 4, 8]})");
    }
    // Gives null when the map did not open, which is why each test asserts the result before it
    // calls Zone().
    ZoneManager* Open(int levelIndex) {
        CityMapMinigame* map = OpenMap(levelIndex);
        return map ? map->GetZoneManager() : nullptr;
    }
    // Needs m_zones set and a child named Territory0 to Territory2; a missing one is dereferenced
    // as null.
    [[nodiscard]] LockedZone* Zone(int order) const {
        return m_zones->transform()->Find("Territory" + std::to_string(order))->gameObject()->GetComponent<LockedZone>();
    }

    ZoneManager* m_zones = nullptr;
};

TEST_F(ZonesTest, ReachedTerritoriesShowTheirMarkersAndTheCameraGoesToTheNewest) {
    m_zones = Open(4);
    ASSERT_NE(m_zones, nullptr);
    RunFrames(1);
    EXPECT_TRUE(Zone(0)->IsUnlockable());
    EXPECT_TRUE(Zone(1)->IsUnlockable());
    EXPECT_FALSE(Zone(2)->IsUnlockable());
    EXPECT_TRUE(Zone(1)->transform()->Find("UnlockedAssets")->gameObject()->activeSelf());
    EXPECT_FALSE(Zone(1)->transform()->Find("LockedAssets")->gameObject()->activeSelf());
    EXPECT_EQ(m_zones->NextZone(), Zone(1));

    RunFor(2.0f);  // the zoom-out, then the glide
    DragCamera* camera = m_levels->GetCurrentMiniGame()->GetComponentInChildren<DragCamera>();
    EXPECT_TRUE(zrtest::Near(camera->transform()->position(), Vector3(16.0f, 100.0f, 16.0f), 1e-3f));
    EXPECT_TRUE(camera->UserMovementEnabled());
    EXPECT_EQ(BucketGameplay::GetLastAreaUnlocked(-1), -1) << "a marker is never unlocked without a tap";
}

TEST_F(ZonesTest, AnUnlockedTerritoryStartsOffTheMapAndNothingMoves) {
    // Saved before the map opens, because the zones take their starting state from it. Index 2 is
    // player level 3, which reaches order 0 alone; that one is already unlocked, so no zone is
    // left for the camera to go to.
    BucketGameplay::SetLastAreaUnlocked(0);
    m_zones = Open(2);
    ASSERT_NE(m_zones, nullptr);
    RunFrames(1);
    EXPECT_FALSE(Zone(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Zone(1)->IsUnlockable());
    EXPECT_FALSE(m_zones->ShouldTransitionToUnlockZone());
    EXPECT_EQ(m_zones->GetNumActiveElements(), 2);
}

TEST_F(ZonesTest, UnlockingTheHighestTakesTheLowerOrdersWithIt) {
    // Player level 10 reaches all three orders, so one unlock of order 2 has two lower ones to
    // take along.
    m_zones = Open(9);
    ASSERT_NE(m_zones, nullptr);
    RunFor(2.0f);
    int finished = 0;
    std::vector<int> unlocked;
    // The handlers write to the locals above, so the subscriptions are declared after them and
    // destroyed first.
    const auto onFinished = GameplayEvents::ZoneUnlockFinished().Subscribe([&] { ++finished; });
    const auto onUnlocked = GameplayEvents::ZoneUnlocked().Subscribe([&](int order) { unlocked.push_back(order); });
    Zone(2)->PlayUnlock();
    RunFor(WALL_TIME + 0.2f);
    EXPECT_EQ(finished, 3);
    // Sorted because only the set of orders and the lack of duplicates matter here, not which zone
    // reports first.
    std::ranges::sort(unlocked);
    EXPECT_EQ(unlocked, (std::vector<int>{0, 1, 2})) << "each zone raises its own once";
    EXPECT_EQ(BucketGameplay::GetLastAreaUnlocked(-1), 2);
    EXPECT_EQ(m_zones->GetNumActiveElements(), 0);
}

}  // namespace
