#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "platform/engine/maths/Random.h"
#include "tests/game/patrol/TrafficFixture.h"

namespace {

using zrtest::TrafficFixture;

class CarBrainTest : public TrafficFixture {
protected:
    // A car standing still in the lane 10 ahead of z: within the 20 of the forward check.
    Car* Blocker(int lane, float z) { return MakeCar(lane, z + 10.0f, nullptr, 0.0f); }

    // The lanes chosen by repeated forced attempts from `lane`, the car put back each time.
    static std::set<int> ChosenLanes(Car& car, int lane) {
        std::set<int> chosen;
        for (int attempt = 0; attempt < 40; ++attempt) {
            car.ConfigCar(nullptr, lane, false);
            car.Brain()->ForceLaneChange();
            chosen.insert(car.GetCurrentLane());
        }
        return chosen;
    }
};

struct BoundsCase {
    std::string name;
    int lane;
    int expectedLane;
};

class LaneBoundsTest : public CarBrainTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(LaneBoundsTest, ABlockedCarInAnOuterLaneCanOnlyMoveInward) {
    const BoundsCase& c = GetParam();
    Car* car = MakeCar(c.lane, 0.0f, Driver(), 0.0f, true);
    Blocker(c.lane, 0.0f);
    RunFrames(1);
    EXPECT_EQ(car->GetCurrentLane(), c.expectedLane);
    EXPECT_EQ(ChosenLanes(*car, c.lane), (std::set<int>{c.expectedLane}));
}

INSTANTIATE_TEST_SUITE_P(Lanes, LaneBoundsTest,
                         ::testing::Values(BoundsCase{"FirstLaneGoesRight", 0, 1}, BoundsCase{"LastLaneGoesLeft", 2, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CarBrainTest, WithBothSidesTakenTheCarWaitsForTheLaneChangeTimer) {
    Car* car = MakeCar(1, 0.0f, Driver(), 0.0f, true);
    Blocker(1, 0.0f);
    MakeCar(0, 1.0f, nullptr, 0.0f);  // beside it, in the side sensors' sight
    MakeCar(2, 1.0f, nullptr, 0.0f);
    RunFrames(1);
    EXPECT_EQ(car->GetCurrentLane(), 1);
    EXPECT_FALSE(car->Brain()->AllowedToChangeLanes());  // the timer started all the same
    car->Brain()->AllowMovement(false);  // no further attempt restarts it
    RunFor(m_settings->maxLaneChangeTime + 0.1f);
    EXPECT_TRUE(car->Brain()->AllowedToChangeLanes());
}

struct PickerCase {
    std::string name;
    bool carAheadLeft;   // 60 ahead in the lane to the left: past the abort check, seen by the picker
    bool carAheadRight;
    std::set<int> lanes;
};

class LanePickerTest : public CarBrainTest, public ::testing::WithParamInterface<PickerCase> {};

TEST_P(LanePickerTest, TheSideWhoseTrafficIsFurtherWinsAndTiesKeepBothSides) {
    const PickerCase& c = GetParam();
    ZRCore::Random::InitState(7);
    Car* car = MakeCar(1, 0.0f, Driver(), 0.0f, true);
    car->Brain()->AllowMovement(false);  // forced attempts only
    if (c.carAheadLeft) MakeCar(0, 60.0f, nullptr, 0.0f);
    if (c.carAheadRight) MakeCar(2, 60.0f, nullptr, 0.0f);
    RunFrames(1);
    EXPECT_EQ(ChosenLanes(*car, 1), c.lanes);
}

INSTANTIATE_TEST_SUITE_P(Sides, LanePickerTest,
                         ::testing::Values(PickerCase{"BothClear", false, false, {0, 2}},
                                           PickerCase{"BothAtTheSameDistance", true, true, {0, 2}},
                                           PickerCase{"LeftTaken", true, false, {2}},
                                           PickerCase{"RightTaken", false, true, {0}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CarBrainTest, CarsCloseAheadInTheSideLanesHoldTheCarBackUnlessTheCarAheadIsStopping) {
    Car* car = MakeCar(0, 0.0f, Driver(), 0.0f, true);
    car->Brain()->AllowMovement(false);
    // A released drunk halts on its lane's line.
    Car* ahead = MakeCar(0, 10.0f, Driver(1, DriverData::SpecialDrivers::DRUNK), 0.0f);
    MakeCar(1, 15.0f, nullptr, 0.0f);  // within the abort check of 20
    RunFrames(1);
    car->Brain()->TryChangeLanes(false);
    EXPECT_EQ(car->GetCurrentLane(), 0);

    RunFor(m_settings->maxLaneChangeTime + 0.1f);  // the attempt's timer runs out
    // Released, it parks on its line and stops; the drunk may have sped up at random meanwhile, so
    // its braking takes as long as that speed asks.
    ahead->ScanComplete();
    for (int second = 0; second < 10 && !ahead->IsStopping(); ++second) RunFor(1.0f);
    ASSERT_TRUE(ahead->IsStopping());
    car->Brain()->TryChangeLanes(false);
    EXPECT_EQ(car->GetCurrentLane(), 1);
}

TEST_F(CarBrainTest, ThePlayerCarLooksTwiceAsFarAheadWhileTheAcceleratorIsPressed) {
    auto* player = MakeCar<PlayerCar>(0, 0.0f, nullptr, 0.0f, true);
    CarManager::SetCurrentCar(player);
    MakeCar(0, 30.0f, nullptr, 0.0f);  // its back 27.75 ahead: past 20, within 40
    RunFrames(2);
    EXPECT_EQ(player->GetCurrentLane(), 0);

    GameplayEvents::SendAcceleratorPressedEvent();
    RunFrames(1);
    EXPECT_EQ(player->GetCurrentLane(), 1);
}

}  // namespace
