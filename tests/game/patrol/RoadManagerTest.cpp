#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/patrol/Road.h"
#include "game/patrol/RoadManager.h"
#include "tests/game/flow/GameFlowFixture.h"

namespace {

// The patrol scene's road, with chunks of length 99 (markers 100 apart) alternating between two
// templates, and a patrol car the test moves by hand.
class RoadManagerTest : public zrtest::GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        m_car = engine::GameObject::Create("PlayerCar")->AddComponent<PlayerCar>();
        CarManager::SetCurrentCar(m_car);
    }
    void TearDown() override {
        CarManager::SetCurrentCar(nullptr);
        GameFlowFixture::TearDown();
    }
    // The patrol scene up, the road laid by the patrol shell, before its first check.
    RoadManager& LaunchRoad() {
        StartFlow();
        EXPECT_TRUE(RunUntilRegistered(MinigameType::PATROL));
        // The spawner has made its own patrol car; the road is to follow the one the test moves.
        CarManager::SetCurrentCar(m_car);
        return *RoadManager::Instance();
    }
    void MoveCar(float z) const { m_car->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, z)); }

    [[nodiscard]] static std::vector<float> ChunkStarts(const RoadManager& road) {
        std::vector<float> starts;
        for (const Road* chunk : road.GetChunks()) starts.push_back(chunk->transform()->position().z);
        return starts;
    }

    PlayerCar* m_car = nullptr;
};

TEST_F(RoadManagerTest, BeginLaysThreeChunksEndToEnd) {
    const RoadManager& road = LaunchRoad();
    EXPECT_EQ(road.TotalLength(), 297);
    EXPECT_EQ(ChunkStarts(road), (std::vector<float>{0.0f, 99.0f, 198.0f}));
    EXPECT_EQ(road.NumberOfLanes(), 2);
}

TEST_F(RoadManagerTest, ChunksFollowTheCarOnePerFrameStartingAgainFromTheFirstTemplate) {
    const RoadManager& road = LaunchRoad();
    std::vector<std::int64_t> lengths;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        lengths.push_back(road.TotalLength());
    }
    // The first frame only finds the car; then one chunk a frame until 480 lie ahead of it.
    EXPECT_EQ(lengths, (std::vector<std::int64_t>{297, 396, 495, 495, 495}));
    EXPECT_EQ(road.GetChunks()[3]->gameObject()->name(), "CityTwoLanesStraight(Clone)");
    EXPECT_EQ(road.GetChunks()[4]->gameObject()->name(), "CityTwoLanesJunction(Clone)");
}

TEST_F(RoadManagerTest, TheOldestChunkGoesOnlyOnceTheCarIsItsLengthAndFiftyPast) {
    const RoadManager& road = LaunchRoad();
    RunFrames(4);
    ASSERT_EQ(road.GetChunks().size(), 5u);

    MoveCar(149.0f);
    RunFrames(1);
    EXPECT_EQ(ChunkStarts(road), (std::vector<float>{0.0f, 99.0f, 198.0f, 297.0f, 396.0f, 495.0f}));

    MoveCar(149.5f);
    RunFrames(1);
    // One removal and one new chunk in the same frame.
    EXPECT_EQ(ChunkStarts(road), (std::vector<float>{99.0f, 198.0f, 297.0f, 396.0f, 495.0f, 594.0f}));
}

TEST_F(RoadManagerTest, AWorldShiftMovesTheRoadBackAndSkipsTheNextCheck) {
    const RoadManager& road = LaunchRoad();
    RunFrames(4);
    const std::vector<float> before = ChunkStarts(road);

    GameplayEvents::SendTooMuchZEvent(750.0f);
    MoveCar(0.0f);
    EXPECT_EQ(road.TotalLength(), 495 - 750);
    std::vector<float> shifted;
    for (const float start : before) shifted.push_back(start - 750.0f);
    EXPECT_EQ(ChunkStarts(road), shifted);

    RunFrames(1);
    EXPECT_EQ(ChunkStarts(road), shifted);  // skipped, though the car is past every chunk
    RunFrames(1);
    EXPECT_EQ(road.GetChunks().size(), before.size());  // one gone, one laid
    EXPECT_EQ(road.TotalLength(), 495 - 750 + 99);
}

TEST_F(RoadManagerTest, ARandomLaneIsNeverTheLaneCount) {
    const RoadManager& road = LaunchRoad();
    for (int draw = 0; draw < 50; ++draw) {
        const auto [lane, x] = road.GetRandomLane();
        ASSERT_GE(lane, 0);
        ASSERT_LT(lane, road.NumberOfLanes());
        EXPECT_EQ(x, road.GetLanePos(lane));
    }
}

}  // namespace
