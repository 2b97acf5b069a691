#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/patrol/TrafficFixture.h"

namespace {

using zrtest::TrafficFixture;

class CarTest : public TrafficFixture {
protected:
    [[nodiscard]] static float Z(const Car& car) { return car.body()->position().z; }
    [[nodiscard]] static float X(const Car& car) { return car.body()->position().x; }
    // Degrees off the road's forward.
    [[nodiscard]] static float Yaw(const Car& car) {
        return engine::QuaternionMath::Angle(car.body()->rotation(), engine::QuaternionMath::Identity());
    }
};

struct MoveForwardCase {
    std::string name;
    bool chaseCar;
    bool closeCarAhead;  // a car 0.75 into the 6-unit safe distance: factor 0.125
    bool farAheadOfPlayer;  // 60 ahead of the player, 30 allowed, on a linear curve: factor 0.5
    float expectedFactor;
};

class MoveForwardTest : public CarTest, public ::testing::WithParamInterface<MoveForwardCase> {};

TEST_P(MoveForwardTest, OneStepTravelsTheSpeedTimesTheDistanceFactors) {
    const MoveForwardCase& c = GetParam();
    m_settings->maxDistanceAhead = 30.0f;
    m_settings->maxDistanceAheadPowerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Car* car = MakeCar(0, 0.0f, Driver(), 10.0f);
    // Made after the car, so it moves after it in the step; at the car's speed, so that a chase car
    // far ahead waits for it at that same speed.
    auto* player = MakeCar<PlayerCar>(1, c.farAheadOfPlayer ? -60.0f : 0.0f, nullptr, 10.0f);
    CarManager::SetCurrentCar(player);
    car->MarkAsChase(c.chaseCar);
    if (c.closeCarAhead) MakeObstacle(0, 3.0f);
    const float before = Z(*car);
    RunSteps(1);  // the first step, after Start
    EXPECT_NEAR(Z(*car) - before, 10.0f * c.expectedFactor * 0.02f, 1e-4f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Factors, MoveForwardTest,
                         ::testing::Values(MoveForwardCase{"FreeRoad", false, false, false, 1.0f},
                                           MoveForwardCase{"CloseCarAhead", false, true, false, 0.125f},
                                           MoveForwardCase{"FarAheadOfThePlayer", false, false, true, 0.5f},
                                           MoveForwardCase{"Both", false, true, true, 0.0625f},
                                           MoveForwardCase{"ChaseCarIgnoresBoth", true, true, true, 1.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CarTest, SpeedEasesTowardTheTargetAtTheAccelerationOrTheBrakingRate) {
    Car* car = MakeCar(0, 0.0f, Driver(), 0.0f);
    RunFrames(1);
    car->ChangeSpeed(10.0f, false);
    RunSteps(1);
    // accelSpeed 3 over a 0.02 s step closes 6% of the gap.
    EXPECT_NEAR(car->GetCurrentSpeed(), 0.6f, 1e-4f);

    car->SetSpeed(10.0f);
    car->GoToLane(0);
    car->OrderCarToStop();  // braking at decelSpeed 6 in the edge lane, toward 0 at once
    RunSteps(1);
    EXPECT_NEAR(car->GetCurrentSpeed(), 10.0f * (1.0f - 6.0f * 0.02f), 1e-3f);
}

TEST_F(CarTest, PulledOverInAnEdgeLaneTheCarStopsAtOnceAndParksBeyondTheEdge) {
    Car* car = MakeCar(0, 0.0f, Driver(), 5.0f);
    RunFrames(1);
    car->GoToLane(0);
    car->OrderCarToStop();
    EXPECT_EQ(car->GetTargetSpeed(), 0.0f);

    RunFor(3.0f);
    EXPECT_EQ(car->GetCurrentLane(), 0);
    EXPECT_TRUE(car->IsMovingLanes());  // parked: no more lane work
    EXPECT_FLOAT_EQ(car->XTarget(), LaneX(0) - Car::PULL_OVER_SIDE_ROAD_OFFSET);
    EXPECT_NEAR(X(*car), LaneX(0) - Car::PULL_OVER_SIDE_ROAD_OFFSET, 0.05f);
    EXPECT_NEAR(car->GetCurrentSpeed(), 0.0f, 0.01f);
}

TEST_F(CarTest, PulledOverInAMiddleLaneTheTargetSpeedFallsOverASecondWhileTheCarSteersToTheEdge) {
    Car* car = MakeCar(1, 0.0f, Driver(), 5.0f);
    RunFrames(1);
    car->GoToLane(2);
    car->OrderCarToStop();
    EXPECT_NEAR(car->GetTargetSpeed(), 5.0f, 0.1f);  // the ramp's first step is taken at once

    RunFor(0.5f);
    EXPECT_NEAR(car->GetTargetSpeed(), 2.5f, 0.15f);
    RunFor(0.6f);
    EXPECT_EQ(car->GetTargetSpeed(), 0.0f);

    RunFor(3.0f);
    EXPECT_EQ(car->GetCurrentLane(), 2);
    EXPECT_TRUE(car->IsMovingLanes());
    EXPECT_FLOAT_EQ(car->XTarget(), LaneX(2) + Car::PULL_OVER_SIDE_ROAD_OFFSET);
    EXPECT_NEAR(X(*car), LaneX(2) + Car::PULL_OVER_SIDE_ROAD_OFFSET, 0.05f);
}

struct HitCase {
    std::string name;
    int ramsNeeded;
    bool chaseCar;
    std::vector<bool> crashes;  // the answer of each ram hit in turn
    int countedHits;
};

class HitTest : public CarTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, RamHitsCountAgainstTheDriversRamsAndStopOnceCrashed) {
    const HitCase& c = GetParam();
    Car* car = MakeCar(0, 0.0f, Driver(c.ramsNeeded), 5.0f);
    car->MarkAsChase(c.chaseCar);
    RunFrames(1);
    std::vector<bool> crashes;
    for (std::size_t i = 0; i < c.crashes.size(); ++i) crashes.push_back(car->HandleBeingHit(false, false, true));
    EXPECT_EQ(crashes, c.crashes);
    EXPECT_EQ(car->HitCount(), c.countedHits);
    EXPECT_EQ(car->Crashed(), c.countedHits > 0 && c.countedHits >= c.ramsNeeded);
}

INSTANTIATE_TEST_SUITE_P(Rams, HitTest,
                         ::testing::Values(HitCase{"ThreeNeeded", 3, false, {false, false, true, false}, 3},
                                           HitCase{"OneNeeded", 1, false, {true, false}, 1},
                                           HitCase{"NoneNeeded", 0, false, {true}, 1},
                                           HitCase{"ChaseCarTakesNone", 1, true, {false, false}, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CarTest, AForcedHitCrashesAtOnceAndStopsTheCarWhereItIs) {
    Car* car = MakeCar(0, 0.0f, Driver(3), 5.0f);
    RunFrames(1);
    EXPECT_TRUE(car->HandleBeingHit(true, true, false));
    const float stoppedAt = Z(*car);
    const float inLaneAt = X(*car);
    RunFor(0.5f);
    EXPECT_EQ(Z(*car), stoppedAt);
    EXPECT_EQ(X(*car), inLaneAt) << "a car hit in its lane does not skid";
    EXPECT_EQ(car->GetTargetSpeed(), 0.0f);  // no animator: the crash ends at once
}

struct CrashMidLaneChangeCase {
    std::string name;
    float shareOfTheWay;  // how far the car had got from lane 1 toward lane 2 when it was hit
    int settlesIn;
};

class CrashMidLaneChangeTest : public CarTest, public ::testing::WithParamInterface<CrashMidLaneChangeCase> {};

// Standing across two lanes, a wreck would block a two-lane road for good.
TEST_P(CrashMidLaneChangeTest, TheWreckSkidsIntoTheNearerLaneAndStaysThere) {
    const CrashMidLaneChangeCase& c = GetParam();
    Car* car = MakeCar(1, 0.0f, Driver(), 5.0f);
    RunFrames(1);
    car->SetSteeringTarget(2);
    for (int step = 0; step < 500 && (X(*car) - LaneX(1)) / (LaneX(2) - LaneX(1)) < c.shareOfTheWay; ++step)
        RunSteps(1);
    ASSERT_LT(X(*car), LaneX(2)) << "still on the way";
    ASSERT_TRUE(car->HandleBeingHit(true, true, false));
    const float stoppedAt = Z(*car);

    RunFor(m_settings->laneChangeMovementDelay + m_settings->laneChangeMovementDuration + 0.5f);
    EXPECT_NEAR(X(*car), LaneX(c.settlesIn), 1e-3f);
    EXPECT_EQ(car->GetCurrentLane(), c.settlesIn);
    EXPECT_EQ(Z(*car), stoppedAt);
    EXPECT_LT(Yaw(*car), 0.1f) << "at rest along the road";
}

// A drunk driver slowed behind another car faces his sideways sway; hit so, he would block the
// lanes on both sides of his own.
TEST_F(CarTest, AWreckTurnedAcrossTheRoadComesToRestAlongItInItsLane) {
    Car* car = MakeCar(1, 0.0f, Driver(), 5.0f);
    RunFrames(1);
    car->body()->SetRotation(engine::QuaternionMath::Euler(0.0f, -56.0f, 0.0f));
    ASSERT_TRUE(car->HandleBeingHit(true, true, false));

    RunFor(m_settings->laneChangeMovementDuration + 0.5f);
    EXPECT_LT(Yaw(*car), 0.1f);
    EXPECT_NEAR(X(*car), LaneX(1), 1e-3f);
}

TEST_F(CarTest, AWreckPullingInAtTheEdgeStaysWhereItIs) {
    Car* car = MakeCar(0, 0.0f, Driver(), 5.0f);
    RunFrames(1);
    car->GoToLane(0);
    car->OrderCarToStop();
    RunFor(0.5f);  // turned toward the edge and on its way there
    const float x = X(*car);
    const float yaw = Yaw(*car);
    ASSERT_GT(yaw, 1.0f);
    ASSERT_TRUE(car->HandleBeingHit(true, true, false));

    RunFor(m_settings->laneChangeMovementDuration + 0.5f);
    EXPECT_EQ(X(*car), x);
    EXPECT_NEAR(Yaw(*car), yaw, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shares, CrashMidLaneChangeTest,
                         ::testing::Values(CrashMidLaneChangeCase{"NotYetHalfway", 0.3f, 1},
                                           CrashMidLaneChangeCase{"PastHalfway", 0.7f, 2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CarTest, ForcedSpeedsActBeforeTheFirstFrameAndInForwardButNotOnAReleasedCar) {
    Car* spawned = MakeCar(0, 0.0f, Driver(), 8.0f);
    spawned->ForceSpeedToMatchPlayer(true, 3.0f);  // state none counts
    EXPECT_EQ(spawned->GetCurrentSpeed(), 3.0f);

    Car* released = MakeCar(1, 0.0f, Driver(), 8.0f);
    RunFrames(1);
    released->ScanComplete();
    RunFrames(1);
    released->ForceSpeedToMatchPlayer(true, 3.0f);
    EXPECT_EQ(released->GetTargetSpeed(), 0.0f);
}

TEST_F(CarTest, AReleasedDriverBrakesToAHaltAndThenCountsAsStopping) {
    Car* car = MakeCar(0, 0.0f, Driver(), 8.0f);
    RunFrames(1);
    car->ScanComplete();
    RunFor(0.5f);
    EXPECT_FALSE(car->IsStopping());
    RunFor(3.0f);
    EXPECT_TRUE(car->IsStopping());
    const float stoppedAt = Z(*car);
    RunFor(0.5f);
    EXPECT_EQ(Z(*car), stoppedAt);
}

// Halted in a lane, or across two, a released car could block a two-lane road for good: it pulls
// in at the nearer edge first, as a pulled-over car parks (a drunk parks on the lane's line).
struct ReleaseCase {
    std::string name;
    int lane;
    DriverData::SpecialDrivers kind;
    int steeringTo;  // the lane it is changing to when released, or -1
    float expectedOffset;  // from the line of the lane it ends in
    int expectedLane;
};

class ReleaseTest : public CarTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseTest, AReleasedCarPullsInAtTheNearerEdgeAndHaltsThere) {
    const ReleaseCase& c = GetParam();
    Car* car = MakeCar(c.lane, 0.0f, Driver(1, c.kind), 1.5f);
    RunFrames(1);
    if (c.steeringTo >= 0) car->SetSteeringTarget(c.steeringTo);
    RunFor(0.3f);
    car->ScanComplete();
    EXPECT_FALSE(car->IsStopping());

    RunFor(8.0f);
    EXPECT_TRUE(car->IsStopping()) << c.name;
    EXPECT_EQ(car->GetCurrentLane(), c.expectedLane) << c.name;
    EXPECT_NEAR(X(*car), LaneX(c.expectedLane) + c.expectedOffset, 0.5f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Releases, ReleaseTest,
    ::testing::Values(ReleaseCase{"InAnEdgeLane", 0, DriverData::SpecialDrivers::NONE, -1,
                                  -Car::PULL_OVER_SIDE_ROAD_OFFSET, 0},
                      ReleaseCase{"MidWayToTheOtherEdge", 1, DriverData::SpecialDrivers::NONE, 2,
                                  Car::PULL_OVER_SIDE_ROAD_OFFSET, 2},
                      ReleaseCase{"ADrunkMidSway", 0, DriverData::SpecialDrivers::DRUNK, -1, 0.0f, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(CarTest, AStepIntoALaneTakesOverFromASteerUnderWay) {
    Car* car = MakeCar(1, 20.0f, Driver(), 0.0f);
    RunFrames(1);
    car->SetSteeringTarget(0);
    car->Move(1);  // straight back into lane 1
    RunFor(m_settings->laneChangeMovementDelay + m_settings->laneChangeMovementDuration + 0.2f);
    EXPECT_EQ(car->GetCurrentLane(), 1);
    EXPECT_NEAR(car->XTarget(), RoadManager::Instance()->GetLanePos(1), 0.3f)
        << "the steer it took over from no longer moves the car";
}

// The engine stops a disabled car's routines: a lane change they leave half done must not hold the
// car between two lanes, or counted as changing lanes, once it is enabled again.
TEST_F(CarTest, ALaneChangeCutShortByDisablingTheCarEndsInTheNearerLane) {
    Car* car = MakeCar(1, 20.0f, Driver(), 0.0f);
    RunFrames(1);
    car->SetSteeringTarget(2);
    RunFor(m_settings->laneChangeMovementDelay + 0.3f * m_settings->laneChangeMovementDuration);
    const float lane1 = RoadManager::Instance()->GetLanePos(1);
    ASSERT_GT(std::abs(car->XTarget() - lane1), 0.5f) << "the steer is under way";
    car->gameObject()->SetActive(false);
    car->gameObject()->SetActive(true);
    EXPECT_EQ(car->GetCurrentLane(), 1) << "not yet halfway to lane 2";
    EXPECT_FALSE(car->IsMovingLanes());
    const engine::Vector2 offsets = m_settings->laneChangeOffsetMinMax;
    const float largestOffset = std::max(std::abs(offsets.x), std::abs(offsets.y)) + 1e-4f;
    EXPECT_NEAR(car->XTarget(), lane1, largestOffset);

    car->SetSteeringTarget(0);
    RunFor(m_settings->laneChangeMovementDelay + m_settings->laneChangeMovementDuration + 0.2f);
    EXPECT_NEAR(car->XTarget(), RoadManager::Instance()->GetLanePos(0), largestOffset) << "it steers again";
}

TEST_F(CarTest, TheWorldShiftMovesTheCarBackInTheSameFrame) {
    Car* car = MakeCar(0, 800.0f, Driver(), 0.0f);
    RunFrames(1);
    const float before = Z(*car);
    GameplayEvents::SendTooMuchZEvent(750.0f);
    EXPECT_FLOAT_EQ(Z(*car), before - 750.0f);
}

TEST_F(CarTest, PauseStopsTheCarAndPlayDrawsANewSpeedFromTheDriver) {
    Car* car = MakeCar(0, 0.0f, Driver(), 5.0f);
    RunFrames(1);
    car->Pause();
    EXPECT_EQ(car->GetCurrentSpeed(), 0.0f);
    car->ChangeSpeed(4.0f, false);
    EXPECT_EQ(car->GetTargetSpeed(), 0.0f);  // outside changes blocked while paused
    car->Play();
    EXPECT_EQ(car->GetCurrentSpeed(), 8.0f);
    car->ChangeSpeed(4.0f, false);
    EXPECT_EQ(car->GetTargetSpeed(), 4.0f);
}

TEST_F(CarTest, DriveOffMovesTheCarTwentyAlongItsForwardOverFiveSeconds) {
    Car* car = MakeCar(0, 10.0f, Driver(), 0.0f);
    RunFrames(1);
    car->LockMovement();
    car->DriveOff();
    RunFor(2.5f);
    EXPECT_NEAR(Z(*car), 20.0f, 0.5f);
    RunFor(3.0f);
    EXPECT_FLOAT_EQ(Z(*car), 30.0f);
}

TEST_F(CarTest, AChaseCarRemovedBeforeItWasScannedFailsTheChase) {
    int failed = 0;
    const auto subscription = GameplayEvents::ChaseFailed().Subscribe([&failed] { ++failed; });
    Car* scanned = MakeCar(0, 0.0f, Driver(), 0.0f);
    scanned->MarkAsChase(true);
    scanned->ScanComplete();
    Car* unscanned = MakeCar(1, 0.0f, Driver(), 0.0f);
    unscanned->MarkAsChase(true);
    RunFrames(1);
    engine::Object::Destroy(scanned->gameObject());
    engine::Object::Destroy(unscanned->gameObject());
    RunFrames(1);
    EXPECT_EQ(failed, 1);
}

}  // namespace
