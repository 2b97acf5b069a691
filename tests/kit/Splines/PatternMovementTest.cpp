// Timed movements: passes, loops, ping-pong, phase, overshoot, stopping, and runs along a spline.

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Splines/PatternMovement.h"
#include "kit/Splines/Spline.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace ZRGameplay {
namespace {
using engine::Vector3;
using Type = PatternMovement::TYPE;

// Length of one engine frame in these tests, so a duration of 1 takes 60 frames.
constexpr float kFrame = 1.0f / 60.0f;

class PatternMovementTest : public zrtest::EngineTest {
protected:
    // A position movement from x = 0 to x = 1, so that x reads the shaped ratio of the pass.
    PatternMovement& MakeMovement(float duration) {
        auto* movement = engine::GameObject::Create("Mover")->AddComponent<PatternMovement>();
        movement->SetPatternType(Type::POSITION);
        movement->SetPositionInitial({0, 0, 0});
        movement->SetPositionEnd({1, 0, 0});
        movement->SetDuration(duration);
        return *movement;
    }

    // Records the overshoot handed to the end callback; an empty list means that no run has
    // reported its end.
    void PlayRecording(PatternMovement& movement) {
        movement.Play([this](float overshoot) { m_overshoots.push_back(overshoot); }, 0.0f, 1.0f);
    }

    std::vector<float> m_overshoots;
};

struct Sample {
    int frames;  // counted from the call to Play
    float x;
};

struct PhaseCase {
    const char* name;
    float duration;
    float initialTime;
    // Extra passes after the first; a negative number repeats without end.
    int loops;
    bool pingpong;
    bool reversed;
    std::vector<Sample> samples;
    int callbacks;
    float overshoot;  // of the one callback, when there is one
};

// GoogleTest uses this to print the case by name in its messages instead of dumping its bytes.
void PrintTo(const PhaseCase& c, std::ostream* out) { *out << c.name; }

class PatternMovementPhaseTest : public PatternMovementTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(PatternMovementPhaseTest, RunsItsPassesAndReportsTheOvershootOnce) {
    const PhaseCase& c = GetParam();
    PatternMovement& movement = MakeMovement(c.duration);
    movement.SetInitialTime(c.initialTime);
    movement.SetLoops(c.loops);
    movement.SetPingPong(c.pingpong);
    movement.SetReversed(c.reversed);
    RunFrames(1);  // started
    PlayRecording(movement);

    int ran = 0;
    for (const Sample& sample : c.samples) {
        // Samples count frames from Play, so just the difference is run, and a case has to list
        // them in rising order.
        RunFrames(sample.frames - ran);
        ran = sample.frames;
        EXPECT_NEAR(movement.transform()->localPosition().x, sample.x, 1e-4f) << "after " << ran << " frames";
    }
    // Asserted, since the next check reads the first entry.
    ASSERT_EQ(static_cast<int>(m_overshoots.size()), c.callbacks);
    if (c.callbacks == 1) {
        EXPECT_NEAR(m_overshoots[0], c.overshoot, 1e-4f);
    }
}

// A pass of 1 ends on frame 61, and the 1/60 beyond its duration is the overshoot. Frame 75 is
// 0.25 into the second pass: x is 0.25 without ping-pong and 1 - 0.25 = 0.75 with it. A phase of
// 0.5 reaches 0.5 + 0.75 = 1.25 at frame 45, wraps to 0.25, and still runs for a whole duration.
// GoogleTest does not allow spaces in test names, so these names are printed with the parameter
// and not used as suffixes.
INSTANTIATE_TEST_SUITE_P(
    Passes, PatternMovementPhaseTest,
    ::testing::Values(
        PhaseCase{"one pass", 1, 0, 0, false, false, {{30, 0.5f}, {59, 59 / 60.f}, {61, 1}}, 1, kFrame},
        PhaseCase{
            "ping-pong loop runs there and back", 1, 0, 1, true, false, {{30, 0.5f}, {75, 0.75f}, {121, 0}}, 1, kFrame},
        PhaseCase{"a loop without ping-pong starts over", 1, 0, 1, false, false, {{75, 0.25f}, {121, 1}}, 1, kFrame},
        PhaseCase{
            "the initial time is a phase", 1, 0.5f, 0, false, false, {{15, 0.75f}, {45, 0.25f}, {61, 0.5f}}, 1, kFrame},
        PhaseCase{"reversed runs from the end", 1, 0, 0, false, true, {{15, 0.75f}, {61, 0}}, 1, kFrame},
        PhaseCase{"negative loops never run out", 1, 0, -1, false, false, {{330, 0.5f}, {345, 0.75f}}, 0, 0},
        PhaseCase{"no duration shows its end and ends at once", 0, 0, 0, false, false, {{1, 1}}, 1, 0}));

// After 30 of 60 frames x is 0.5. Stopping with reset puts it back to 0 and pausing leaves it
// there. The 60 further frames would be enough to finish a run that was still going.
TEST_F(PatternMovementTest, AStoppedOrPausedRunNeverCallsBack) {
    struct Case {
        const char* name;
        bool pause;
        float x;  // where it stays
    };
    for (const Case& c : {Case{"stop with reset", false, 0}, Case{"pause", true, 0.5f}}) {
        PatternMovement& movement = MakeMovement(1);
        RunFrames(1);
        PlayRecording(movement);
        RunFrames(30);
        if (c.pause)
            movement.Pause();
        else
            movement.Stop(true);
        RunFrames(60);
        EXPECT_NEAR(movement.transform()->localPosition().x, c.x, 1e-4f) << c.name;
        EXPECT_TRUE(m_overshoots.empty()) << c.name;
    }
}

// A refusal is one logged error: the object does not move and the callback stays silent, even
// after twice the duration.
TEST_F(PatternMovementTest, ABadSpeedOrOffsetIsRefused) {
    PatternMovement& movement = MakeMovement(1);
    RunFrames(1);
    movement.Play([this](float overshoot) { m_overshoots.push_back(overshoot); }, 0.0f, -1.0f);
    RunFrames(120);
    EXPECT_TRUE(m_overshoots.empty());
    EXPECT_EQ(movement.transform()->localPosition().x, 0.0f);
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 1);
}

// The points are relative to the spline's object, so the last one, (3, 0, 3), lies at (13, 0, 3)
// in the world.
TEST_F(PatternMovementTest, ASplineRunPlacesAndTurnsTheObjectAlongTheCurve) {
    auto* spline = engine::GameObject::Create("Track")->AddComponent<Spline>();
    spline->SetPoints({{0, 0, 0}, {0, 0, 1}, {0, 0, 3}, {3, 0, 3}});
    spline->transform()->SetPosition({10, 0, 0});
    PatternMovement& movement = MakeMovement(1);
    movement.SetPatternType(Type::SPLINE);
    movement.SetSpline(spline);
    movement.SetOrientate(true);
    RunFrames(1);
    PlayRecording(movement);
    RunFrames(61);

    EXPECT_TRUE(zrtest::Near(movement.transform()->position(), {13, 0, 3}, 1e-4f));
    // The curve ends heading along +x.
    EXPECT_TRUE(zrtest::Near(movement.transform()->forward(), {1, 0, 0}, 1e-4f));

    // The run is already over, yet a stop with reset still returns the object to the first point
    // and turns it to the starting direction, +z.
    movement.Stop(true);
    EXPECT_TRUE(zrtest::Near(movement.transform()->position(), {10, 0, 0}, 1e-4f));
    EXPECT_TRUE(zrtest::Near(movement.transform()->forward(), {0, 0, 1}, 1e-4f));
}

}  // namespace
}  // namespace ZRGameplay
