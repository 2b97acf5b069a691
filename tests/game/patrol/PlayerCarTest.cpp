/*
 * Tests the patrol car in simulated traffic: following a target, pulling it over, ramming it,
 * shifting the world back and bumping other cars. Each scenario places cars by lane and z, gives
 * the player car its target and an order, then advances frames or physics steps and reads state,
 * lane, speed or raised events. The target has to be set before the order that uses it. Many
 * checks come a frame after the order, because state changes are seen on a later update, while
 * some lane changes and events can be read at once.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/patrol/TrafficFixture.h"

namespace {

using zrtest::TrafficFixture;
using State = PlayerCar::CopCarState;
using Regime = PlayerCar::AcceleratorStates;

class PlayerCarTest : public TrafficFixture {
protected:
    // The patrol car in the middle lane at z, standing still.
    PlayerCar* MakePlayer(float z = 0.0f) {
        PlayerCar* player = MakeCar<PlayerCar>(1, z, nullptr, 0.0f);
        // A later call replaces the earlier player as the current car, which the bump test relies
        // on when it makes a second one.
        CarManager::SetCurrentCar(player);
        return player;
    }
    // A scanned car gap ahead of the player in its lane, which the player follows.
    Car* FollowCarAhead(PlayerCar& player, float gap, float speed, std::function<void()> behind = {}) {
        // The gap is measured between body positions: with the player at z 0, a gap of 10.5 puts
        // the target at z 10.5. The lane is fixed at 1, so this fits a player that is still in the
        // lane MakePlayer gave it.
        Car* target = MakeCar(1, player.body()->position().z + gap, Driver(), speed);
        player.SetTargetCar(target);
        player.MoveToTargetLaneAndFollowTarget(std::move(behind));
        return target;
    }
    // Records the names of the crash events in the order they are raised.
    void RecordCrashEvents() {
        // Kept in the fixture so the listeners outlast this call. They are declared after m_events
        // and so are destroyed before the list they write to.
        m_subscriptions.push_back(
            GameplayEvents::DriverCompiling().Subscribe([this] { m_events.push_back("DriverCompiling"); }));
        m_subscriptions.push_back(GameplayEvents::StopCarsBehindPlayer().Subscribe(
            [this](Car*) { m_events.push_back("StopCarsBehindPlayer"); }));
        m_subscriptions.push_back(
            GameplayEvents::FinishedRam().Subscribe([this] { m_events.push_back("FinishedRam"); }));
        m_subscriptions.push_back(
            GameplayEvents::ClearRoadEvent().Subscribe([this] { m_events.push_back("ClearRoadEvent"); }));
    }

    std::vector<std::string> m_events;
    std::vector<ZRCore::Subscription> m_subscriptions;
};

// --- Following ------------------------------------------------------------------------------------

struct BandCase {
    std::string name;
    float gap;  // followDistance is 10
    Regime regime;
    // Whether the settled callback is expected within the first frame.
    bool settled;
};

class FollowBandTest : public PlayerCarTest, public ::testing::WithParamInterface<BandCase> {};

// Both cars stand still, so the gap stays exactly where the case puts it.
TEST_P(FollowBandTest, TheGapPicksTheRegimeAndTheBandSettlesTheCar) {
    const BandCase& c = GetParam();
    PlayerCar* player = MakePlayer();
    int settledCalls = 0;
    FollowCarAhead(*player, c.gap, 0.0f, [&settledCalls] { ++settledCalls; });
    RunFrames(1);
    EXPECT_EQ(player->GetCurrentState(), State::FOLLOW);
    EXPECT_EQ(player->AcceleratorState(), c.regime);
    EXPECT_EQ(settledCalls, c.settled ? 1 : 0);
}

// The band runs from 10 to 11 with both ends inside. At 9.99 the car brakes and at 11.01 it speeds
// up, and in neither case does the callback run.
INSTANTIATE_TEST_SUITE_P(Gaps, FollowBandTest,
                         ::testing::Values(BandCase{"ExactlyTheFollowDistance", 10.0f, Regime::NORMAL, true},
                                           BandCase{"TheFollowDistancePlusTheBuffer", 11.0f, Regime::NORMAL, true},
                                           BandCase{"JustTooClose", 9.99f, Regime::SLAMONBREAKS, false},
                                           BandCase{"JustTooFar", 11.01f, Regime::SPEEDUP, false}),
                         [](const auto& info) { return info.param.name; });

struct FollowSpeedCase {
    std::string name;
    float gap;
    float expectedShareOfTargetSpeed;
};

class FollowSpeedTest : public PlayerCarTest, public ::testing::WithParamInterface<FollowSpeedCase> {};

TEST_P(FollowSpeedTest, TheRegimeSetsTheSpeedFromTheTargets) {
    const FollowSpeedCase& c = GetParam();
    PlayerCar* player = MakePlayer();
    Car* target = FollowCarAhead(*player, c.gap, 8.0f);
    RunFrames(1);
    // Reads the target's actual speed instead of assuming the 8 it was made with, so a change of
    // its speed during the frame does not upset the ratio.
    EXPECT_NEAR(player->GetTargetSpeed(), target->Speed() * c.expectedShareOfTargetSpeed, 1e-4f) << c.name;
}

// For a target moving at 8, the expected speeds are 8 in the band, 14.4 when too far behind and
// 2.4 when too close.
INSTANTIATE_TEST_SUITE_P(Regimes, FollowSpeedTest,
                         ::testing::Values(FollowSpeedCase{"InTheBandItLocksToTheTarget", 10.5f, 1.0f},
                                           FollowSpeedCase{"TooFarItSpeedsUp", 20.0f, 1.8f},
                                           FollowSpeedCase{"TooCloseItBrakes", 5.0f, 0.3f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayerCarTest, TheSettledCallbackRunsOncePerFollow) {
    PlayerCar* player = MakePlayer();
    int settledCalls = 0;
    Car* target = FollowCarAhead(*player, 10.5f, 0.0f, [&settledCalls] { ++settledCalls; });
    RunFrames(5);
    EXPECT_EQ(settledCalls, 1) << "staying in the band calls it no more";

    // The target is the same car, and the gap has not left the band, yet the new order arms its
    // callback afresh.
    player->SetTargetCar(target);
    player->MoveToTargetLaneAndFollowTarget([&settledCalls] { ++settledCalls; });
    RunFrames(2);
    EXPECT_EQ(settledCalls, 2) << "a new follow brings its own callback";
}

TEST_F(PlayerCarTest, FollowingStepsIntoTheTargetsLaneAfterTheDelay) {
    PlayerCar* player = MakePlayer();
    Car* target = MakeCar(2, 10.5f, Driver(), 0.0f);
    player->SetTargetCar(target);
    player->MoveToTargetLaneAndFollowTarget({});
    // The two waits bracket the delay: 0.1 s before it the lane is still 1, and 0.1 s after it the
    // lane is 2.
    RunFor(PlayerCar::MOVE_TO_TARGET_LANE_DELAY - 0.1f);
    EXPECT_EQ(player->GetCurrentLane(), 1);
    RunFor(0.2f);
    EXPECT_EQ(player->GetCurrentLane(), 2);
}

TEST_F(PlayerCarTest, AStopOrderedDuringALaneStepLeavesTheCarFreeToStepAgain) {
    PlayerCar* player = MakePlayer();
    Car* target = MakeCar(2, 10.5f, Driver(), 0.0f);
    player->SetTargetCar(target);
    player->MoveToTargetLaneAndFollowTarget({});
    RunFrames(1);
    // The car counts as moving lanes from the moment the step is ordered, before it has left its
    // lane. A cancelled step therefore has to clear this itself, as no arrival will.
    ASSERT_TRUE(player->IsMovingLanes()) << "the step waits for its delay";
    player->OrderCarToStop();
    EXPECT_FALSE(player->IsMovingLanes()) << "the stop ended the step it cancelled";

    player->MoveToTargetLaneAndFollowTarget({});
    RunFor(PlayerCar::MOVE_TO_TARGET_LANE_DELAY + 0.1f);
    EXPECT_EQ(player->GetCurrentLane(), 2) << "the next follow steps into the target's lane";
}

TEST_F(PlayerCarTest, AStopOrderedBeforeARamsSteerMovedTheCarCountsItWhereItIsSteered) {
    PlayerCar* player = MakePlayer();
    Car* target = MakeCar(2, 30.0f, Driver(), 0.0f);
    player->SetTargetCar(target);
    RunFrames(1);
    player->StartRam();
    // A ram changes the lane number at once, unlike a follow, which changes it after its delay.
    // Stopping this early must therefore put the number back to the lane the car is still in.
    ASSERT_EQ(player->GetCurrentLane(), 2) << "the ram steers for the target's lane";
    player->OrderCarToStop();
    EXPECT_EQ(player->GetCurrentLane(), 1) << "the steer was stopped before it moved the car";
}

TEST_F(PlayerCarTest, AStopOrderedPastHalfwayThroughARamsSteerSettlesTheCarInTheLaneItWasGoingTo) {
    PlayerCar* player = MakePlayer();
    Car* target = MakeCar(2, 60.0f, Driver(), 0.0f);
    player->SetTargetCar(target);
    RunFrames(1);
    player->StartRam();
    // Waits out the delay and then 70 percent of the movement, so the car is nearer to lane 2 but
    // has not arrived.
    RunFor(m_settings->laneChangeMovementDelay + 0.7f * m_settings->laneChangeMovementDuration);
    const float lane1 = RoadManager::Instance()->GetLanePos(1);
    const float lane2 = RoadManager::Instance()->GetLanePos(2);
    // These two checks guard the setup: if the movement's timing or curve changed, the test would
    // stop here and not judge a stop made at the wrong moment.
    ASSERT_GT(std::abs(player->XTarget() - lane1), std::abs(player->XTarget() - lane2)) << "past halfway";
    ASSERT_GT(std::abs(player->XTarget() - lane2), 0.1f) << "not yet there";
    player->OrderCarToStop();
    EXPECT_EQ(player->GetCurrentLane(), 2);
    EXPECT_FLOAT_EQ(player->XTarget(), lane2) << "the patrol car keeps to the lane centre";
}

// --- Pull-over ------------------------------------------------------------------------------------

struct LaneCase {
    int lanes;
    int lane;
    float random;
    int expected;
};

class PullOverLaneTest : public ::testing::TestWithParam<LaneCase> {};

// The distances to the edges are the lane number and lanes - 1 - lane. In lane 1 of 4 they are 1
// and 2, so the left edge wins whatever the random value. In lane 1 of 3 they tie, and 0.49 picks
// lane 0 while 0.5 picks lane 2.
TEST_P(PullOverLaneTest, TheNearerEdgeAndTheRandomPickOnATie) {
    const LaneCase& c = GetParam();
    EXPECT_EQ(PlayerCar::PullOverLane(c.lanes, c.lane, c.random), c.expected)
        << c.lanes << " lanes, lane " << c.lane << ", random " << c.random;
}

// Where one edge is nearer, the random value given would pick the opposite edge on a tie, so a
// function that let it decide would fail.
INSTANTIATE_TEST_SUITE_P(Lanes, PullOverLaneTest,
                         ::testing::Values(LaneCase{4, 1, 0.9f, 0}, LaneCase{4, 2, 0.1f, 3}, LaneCase{4, 0, 0.9f, 0},
                                           LaneCase{4, 3, 0.1f, 3}, LaneCase{3, 1, 0.49f, 0}, LaneCase{3, 1, 0.5f, 2},
                                           LaneCase{2, 0, 0.9f, 0}, LaneCase{2, 1, 0.1f, 1}),
                         [](const auto& info) {
                             const LaneCase& c = info.param;
                             // The two tie cases share lanes and lane, so this suffix is what
                             // keeps their test names unique. It splits at the same 0.5 as the
                             // pick.
                             return "Lanes" + std::to_string(c.lanes) + "Lane" + std::to_string(c.lane) +
                                    (c.random < 0.5f ? "RandomLow" : "RandomHigh");
                         });

TEST_F(PlayerCarTest, PullingOverOnATieSendsTheTargetToEitherEdge) {
    std::vector<int> edges;
    // The target is in the middle of three lanes, so each seed meets a tie. The checks ask only
    // that both edges turn up among the eight picks, not in what proportion.
    for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        ZRCore::Random::InitState(seed);
        PlayerCar* player = MakePlayer();
        Car* target = FollowCarAhead(*player, 10.5f, 5.0f);
        RunFrames(1);
        player->SetToPullOverState();
        player->PullOverTargetCar();
        RunSteps(1);
        edges.push_back(target->GetCurrentLane());
        // Destroyed at once, so the next seed's cars do not appear on top of these.
        engine::Object::DestroyImmediate(target->gameObject());
        engine::Object::DestroyImmediate(player->gameObject());
    }
    EXPECT_NE(std::find(edges.begin(), edges.end(), 0), edges.end()) << "some seeds pick the left edge";
    EXPECT_NE(std::find(edges.begin(), edges.end(), 2), edges.end()) << "some seeds pick the right edge";
}

TEST_F(PlayerCarTest, AStoppedTargetCompletesThePullOverOnce) {
    int pulledOver = 0;
    const ZRCore::Subscription counting =
        GameplayEvents::TargetCarPulledOver().Subscribe([&pulledOver] { ++pulledOver; });
    PlayerCar* player = MakePlayer();
    // The target already stands still, so the pull-over can complete without waiting for it to
    // brake.
    FollowCarAhead(*player, 10.5f, 0.0f);
    RunFrames(1);
    player->SetToPullOverState();
    // More frames than one completion needs, so an event raised again on each update would be
    // counted.
    RunFrames(3);
    EXPECT_EQ(pulledOver, 1);
    EXPECT_EQ(player->GetCurrentState(), State::WAIT);
    EXPECT_EQ(m_ads->requests.back(), "interstitial_after_follow");
}

// --- Ram ------------------------------------------------------------------------------------------

struct RamGateCase {
    std::string name;
    State from;
    bool starts;
};

class RamGateTest : public PlayerCarTest, public ::testing::WithParamInterface<RamGateCase> {
protected:
    // Brings the patrol car, whose target is set, into the state.
    void Enter(PlayerCar& player, State state) {
        // A pull-over is entered from a follow, so both states begin with the follow order. Patrol
        // needs no order, and waiting is reached through a ram that ends in a crash.
        if (state == State::FOLLOW || state == State::PULLOVER) player.MoveToTargetLaneAndFollowTarget({});
        if (state == State::PULLOVER) player.SetToPullOverState();
        RunFrames(1);
        if (state != State::WAIT) return;
        player.StartRam();
        RunFrames(1);
        player.CompleteRam(true, true);
        RunFrames(1);
    }
};

TEST_P(RamGateTest, OnlyPatrolAndFollowStartARam) {
    const RamGateCase& c = GetParam();
    PlayerCar* player = MakePlayer();
    // The driver's number is how many ram hits it takes before crashing, and the gap lies inside
    // the follow band.
    player->SetTargetCar(MakeCar(1, 10.5f, Driver(3), 8.0f));
    Enter(*player, c.from);
    // Without this, a case that never reached its starting state could pass for the wrong reason.
    ASSERT_EQ(player->GetCurrentState(), c.from);
    player->StartRam();
    RunFrames(1);
    // Compares two booleans, so one line covers both outcomes: in RAM when the case starts one, in
    // any other state when it does not.
    EXPECT_EQ(player->GetCurrentState() == State::RAM, c.starts) << c.name;
    if (c.starts) {
        EXPECT_FLOAT_EQ(player->GetTargetSpeed(), m_settings->rammingSpeed);
    }
}

INSTANTIATE_TEST_SUITE_P(States, RamGateTest,
                         ::testing::Values(RamGateCase{"Patrol", State::PATROL, true},
                                           RamGateCase{"Follow", State::FOLLOW, true},
                                           RamGateCase{"PullOver", State::PULLOVER, false},
                                           RamGateCase{"Wait", State::WAIT, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayerCarTest, ACrashingRamRaisesItsEventsInOrderAndWaits) {
    PlayerCar* player = MakePlayer();
    Car* target = MakeCar(1, 10.5f, Driver(1), 0.0f);
    player->SetTargetCar(target);
    RunFrames(1);
    // Recording begins after the setup frame, so the list holds just what the ram raises.
    RecordCrashEvents();
    player->StartRam();
    RunFrames(1);
    player->CompleteRam(true, true);
    // Checked before any frame runs: CompleteRam raises all four events during the call, while the
    // WAIT state is read a frame later.
    EXPECT_EQ(m_events,
              (std::vector<std::string>{"DriverCompiling", "StopCarsBehindPlayer", "FinishedRam", "ClearRoadEvent"}));
    RunFrames(1);
    EXPECT_EQ(player->GetCurrentState(), State::WAIT);
    EXPECT_EQ(player->GetCurrentSpeed(), 0.0f);

    player->CompleteRam(true, true);
    EXPECT_EQ(m_events.size(), 4U) << "a second contact after the crash changes nothing";
    // The ad request is checked only after the scene transition time has passed, not at the crash
    // itself.
    RunFor(m_settings->sceneTransitionTime + 0.1f);
    EXPECT_EQ(m_ads->requests.back(), "interstitial_after_ramming");
}

TEST_F(PlayerCarTest, ARamThatRunsOutReturnsToFollowWithLightsOnAndStillRamming) {
    PlayerCar* player = MakePlayer();
    Car* target = MakeCar(1, 50.0f, Driver(1), 30.0f);  // out of reach
    player->SetTargetCar(target);
    // A short ram time, with the target 50 ahead and driving away, makes the ram end by the clock
    // and not by contact.
    player->SetRamTime(0.5f);
    RunFrames(1);
    player->StartRam();
    RunFrames(1);
    ASSERT_EQ(player->GetCurrentState(), State::RAM);
    RunFor(0.5f);
    RunFrames(1);
    EXPECT_EQ(player->GetCurrentState(), State::FOLLOW);
    EXPECT_TRUE(player->IsShowingLights());
    // Ramming() stays true after the state has gone back to FOLLOW, so it cannot stand in for a
    // check of the RAM state.
    EXPECT_TRUE(player->Ramming());
}

TEST_F(PlayerCarTest, ARamContactThatDoesNotCrashReturnsToFollow) {
    PlayerCar* player = MakePlayer();
    Car* target = MakeCar(1, 10.5f, Driver(3), 0.0f);
    player->SetTargetCar(target);
    RunFrames(1);
    RecordCrashEvents();
    player->StartRam();
    RunFrames(1);
    // The second argument says whether the contact crashes the target. With false, none of the
    // four crash events is raised and the chase goes on.
    player->CompleteRam(true, false);
    RunFrames(1);
    EXPECT_EQ(player->GetCurrentState(), State::FOLLOW);
    EXPECT_TRUE(m_events.empty());
}

TEST_F(PlayerCarTest, ARamStartedWhileStillTouchingTheTargetHitsAtOnce) {
    PlayerCar* player = MakePlayer();
    Car* target = MakeCar(1, 8.0f, Driver(2), 0.0f);
    player->SetTargetCar(target);
    RunFrames(1);
    player->StartRam();
    // The limit of 120 frames makes a ram that never arrives fail at the check below instead of
    // looping forever.
    for (int frame = 0; frame < 120 && player->RamUnderway(); ++frame) RunFrames(1);
    ASSERT_FALSE(player->RamUnderway()) << "the first ram reaches the car";
    ASSERT_FALSE(target->Crashed())
        << "one contact is one hit of the two the driver takes, however many steps it lasts";
    RunFrames(1);
    ASSERT_EQ(player->GetCurrentState(), State::FOLLOW);

    // The cars have not separated since the first ram, so no fresh contact can begin. The hit has
    // to come from the contact that already exists, and within one physics step.
    player->StartRam();
    RunSteps(1);
    EXPECT_TRUE(target->Crashed()) << "the second ram hits the car the patrol car still touches";
    RunSteps(3);
    RunFrames(1);
    EXPECT_EQ(player->GetCurrentState(), State::WAIT);
}

// --- World shift ----------------------------------------------------------------------------------

struct ShiftCase {
    std::string name;
    float z;
    bool following;
    int expectedShifts;
};

class WorldShiftTest : public PlayerCarTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(WorldShiftTest, OnlyAPatrolPastTheThresholdShiftsTheWorld) {
    const ShiftCase& c = GetParam();
    std::vector<float> offsets;
    const ZRCore::Subscription listening =
        GameplayEvents::TooMuchZ().Subscribe([&offsets](float offset) { offsets.push_back(offset); });
    PlayerCar* player = MakePlayer(c.z);
    if (c.following) FollowCarAhead(*player, 10.5f, 0.0f);
    RunFrames(1);
    ASSERT_EQ(offsets.size(), static_cast<std::size_t>(c.expectedShifts)) << c.name;
    // Leaves before front() is called, which would be invalid on the empty list of these cases.
    if (c.expectedShifts == 0) return;
    // The world moves back by the threshold itself, not by the car's position, so a car at 750.01
    // ends near 0.01 and keeps the excess.
    EXPECT_EQ(offsets.front(), PlayerCar::TOO_MUCH_Z_THRESHOLD);
    EXPECT_NEAR(player->body()->position().z, c.z - PlayerCar::TOO_MUCH_Z_THRESHOLD, 1e-3f) << "it shifts itself too";
}

// The comparison is strict: exactly 750 shifts nothing and 750.01 shifts once. A following car
// does not shift the world even at 800.
INSTANTIATE_TEST_SUITE_P(Positions, WorldShiftTest,
                         ::testing::Values(ShiftCase{"AtTheThreshold", 750.0f, false, 0},
                                           ShiftCase{"JustPastIt", 750.01f, false, 1},
                                           ShiftCase{"PastItWhileFollowing", 800.0f, true, 0}),
                         [](const auto& info) { return info.param.name; });

// --- Bumps ----------------------------------------------------------------------------------------

TEST_F(PlayerCarTest, BumpingTrafficWhilePatrollingCrashesItButNotAfterARam) {
    MakePlayer();
    // This driver would take three ram hits, so a crash here shows that a patrol bump does not
    // count hits.
    Car* bumped = MakeCar(1, 3.0f, Driver(3), 0.0f);  // overlapping the player's box
    RunSteps(2);
    EXPECT_TRUE(bumped->Crashed()) << "a patrol bump crashes the car at once";

    PlayerCar* rammer = MakePlayer(100.0f);
    // In another lane, 50 ahead and driving away, so the ram is started but does not reach its
    // target during the check.
    Car* target = MakeCar(0, 150.0f, Driver(3), 30.0f);
    rammer->SetTargetCar(target);
    RunFrames(1);
    rammer->StartRam();
    RunFrames(1);
    // Overlaps the rammer by the same offset of 3 as the first pair, which leaves the started ram
    // as the difference between the two outcomes.
    Car* other = MakeCar(1, 103.0f, Driver(3), 0.0f);
    RunSteps(2);
    EXPECT_FALSE(other->Crashed()) << "a car that has started a ram crashes nothing by bumping";
}

}  // namespace
