// Sequences of movements: order with and without ping-pong, carried overshoot, patterns with
// nothing to play.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Splines/Pattern.h"
#include "kit/Splines/PatternMovement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace ZRGameplay {
namespace {

// At 60 frames a second, a pattern speed of 30 makes every frame half a second of pattern time.
constexpr float kHalfSecondFrames = 30.0f;

class PatternTest : public zrtest::EngineTest {
protected:
    // One object with a pattern and a position movement per duration, each moving its own target
    // from x = 0 to x = duration, so that a target's x reads the time into its movement's pass.
    // The object wakes once everything is on it, as a scene's objects do.
    Pattern& MakePattern(const std::vector<float>& durations, bool pingpong) {
        engine::GameObject* object = engine::GameObject::Create("Patterned");
        object->SetActive(false);
        auto* pattern = object->AddComponent<Pattern>();
        pattern->SetPingPong(pingpong);
        pattern->SetSpeedMultiplier(kHalfSecondFrames);
        for (const float duration : durations) {
            engine::Transform* target = engine::GameObject::Create("Target")->transform();
            auto* movement = object->AddComponent<PatternMovement>();
            movement->SetPatternType(PatternMovement::TYPE::POSITION);
            movement->SetDuration(duration);
            movement->SetPositionInitial({0, 0, 0});
            movement->SetPositionEnd({duration, 0, 0});
            movement->SetMovementTarget(target);
            m_targets.push_back(target);
        }
        object->SetActive(true);
        return *pattern;
    }

    [[nodiscard]] float TimeInto(std::size_t movement) const { return m_targets[movement]->localPosition().x; }

    std::vector<engine::Transform*> m_targets;
};

struct OrderCase {
    const char* name;
    bool pingpong;
    std::string order;  // each pass's movement and the end it reached: '>' the end value, '<' the start
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class PatternOrderTest : public PatternTest, public ::testing::WithParamInterface<OrderCase> {};

// Each pass of 1 s takes two frames.
TEST_P(PatternOrderTest, PlaysItsMovementsInComponentOrder) {
    const OrderCase& c = GetParam();
    MakePattern({1, 1, 1}, c.pingpong);
    std::vector<float> before(m_targets.size(), 0.0f);
    std::string order;
    for (int frame = 0; frame < 14; ++frame) {
        RunFrames(1);
        for (std::size_t i = 0; i < m_targets.size(); ++i) {
            const float now = TimeInto(i);
            if (now != before[i] && (now == 0.0f || now == 1.0f))
                order += std::to_string(i) + (now == 1.0f ? ">" : "<");
            before[i] = now;
        }
    }
    EXPECT_EQ(order, c.order);
}

INSTANTIATE_TEST_SUITE_P(Orders, PatternOrderTest,
                         ::testing::Values(OrderCase{"wraps round", false, "0>1>2>0>1>2>0>1>2>0>"},
                                           OrderCase{"ping-pong plays the ends twice", true, "0>1>2>2<1<0<0>1>2>"}));

struct OvershootCase {
    const char* name;
    std::vector<float> durations;
    int frames;
    std::vector<float> timeInto;  // per movement after the frames
};

void PrintTo(const OvershootCase& c, std::ostream* out) { *out << c.name; }

class PatternOvershootTest : public PatternTest, public ::testing::WithParamInterface<OvershootCase> {};

// The movement after the one that ends comes later among the components, so it runs in the same
// frame as well.
TEST_P(PatternOvershootTest, TheNextMovementStartsWithTheOvershoot) {
    const OvershootCase& c = GetParam();
    MakePattern(c.durations, false);
    RunFrames(c.frames);
    for (std::size_t i = 0; i < c.timeInto.size(); ++i) EXPECT_NEAR(TimeInto(i), c.timeInto[i], 1e-4f) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Carried, PatternOvershootTest,
    ::testing::Values(
        // 1.25 s end 0.25 s into the third frame: the second movement starts there.
        OvershootCase{"carried into the next", {1.25f, 2, 1}, 4, {1.25f, 1.25f, 0}},
        // 0.75 s end 0.25 s into the second frame: the 0.25 s movement after them is passed over.
        OvershootCase{"a movement shorter than the overshoot is passed over", {0.75f, 0.25f, 1}, 2, {0.75f, 0, 0.5f}}));

TEST_F(PatternTest, APatternWithNothingThatLastsEndsAtOnce) {
    for (const auto& durations : {std::vector<float>{}, std::vector<float>{0, 0}}) {
        m_log.Clear();
        MakePattern(durations, true);
        RunFrames(3);
        EXPECT_TRUE(m_log.Contains("has no movement that lasts any time")) << durations.size() << " movements";
    }
}

TEST_F(PatternTest, StoppingHaltsTheCurrentMovementWhereItIs) {
    Pattern& pattern = MakePattern({1, 1}, false);
    pattern.StopPattern();  // before the first step: nothing to stop
    RunFrames(1);
    pattern.StopPattern();
    RunFrames(4);
    EXPECT_NEAR(TimeInto(0), 0.5f, 1e-4f);
    EXPECT_EQ(TimeInto(1), 0.0f);
}

}  // namespace
}  // namespace ZRGameplay
