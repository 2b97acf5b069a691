/*
 * Checks keyframe curves in two parts: evaluation (Hermite segments, stepped segments, wrap modes
 * outside the keys) and editing (adding, moving, removing and replacing keys). Expected values are
 * worked out by hand from the segment formula or from a straight line. The editing tests compare
 * the returned index, the resulting key list and, through a LogCapture created before the calls,
 * the errors logged. A refused edit must leave the keys as they were.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/maths/AnimationCurve.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Used as a key time that cannot be put in order, so it has to be refused.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Reduces a curve to its key times, so that order and membership can be checked in one comparison.
std::vector<float> Times(const AnimationCurve& curve) {
    std::vector<float> times;
    for (const Keyframe& key : curve.keys()) times.push_back(key.time);
    return times;
}

TEST(AnimationCurveTest, NoKeyIsZeroAndOneKeyIsItsValueEverywhere) {
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    const AnimationCurve single({Keyframe{2.0f, 7.0f}});
    for (const float time : {-100.0f, 2.0f, 100.0f}) EXPECT_EQ(single.Evaluate(time), 7.0f) << time;
}

TEST(AnimationCurveTest, SegmentsAreHermiteWithTangentsScaledBySegmentLength) {
    // A Keyframe is written as time, value, in tangent, out tangent. The second case depends on
    // this: its 100 and -100 are the two tangents facing away from the segment.
    struct Case {
        Keyframe left;
        Keyframe right;
        float time;
        float expected;
    };
    // Over a segment of length 2 the tangents count double: with u the fraction of the segment,
    // value = (2u^3 - 3u^2 + 1) v0 + (u^3 - 2u^2 + u) 2 out0 + (u^3 - u^2) 2 in1 + (-2u^3 + 3u^2) v1.
    const std::vector<Case> cases{
        // u = 1/2: 0.5 v1 + 0.125 * 2 * 2.
        {{0, 0, 0, 2}, {2, 1, 0, 0}, 1.0f, 1.0f},
        // Only the left key's out tangent and the right key's in tangent shape the segment.
        {{0, 0, 100, 2}, {2, 1, 0, -100}, 1.0f, 1.0f},
        // u = 1/4: 0.140625 * 2 - 0.046875 * 2.
        {{0, 0, 0, 1}, {2, 0, 1, 0}, 0.5f, 0.1875f},
        // Flat tangents ease: 3u^2 - 2u^3 at u = 1/4.
        {{0, 0, 0, 0}, {1, 1, 0, 0}, 0.25f, 0.15625f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(AnimationCurve({c.left, c.right}).Evaluate(c.time), c.expected, 1e-6f) << "at " << c.time;
    }
}

TEST(AnimationCurveTest, AnInfiniteTangentHoldsTheLeftValueUntilTheNextKey) {
    // Either end can make the step: an infinite out tangent on the left key or an infinite in
    // tangent on the right one, with either sign.
    for (const auto& keys : {std::vector<Keyframe>{{0, 0, 0, kInfinity}, {1, 10, 0, 0}},
                             std::vector<Keyframe>{{0, 0, 0, 0}, {1, 10, -kInfinity, 0}}}) {
        const AnimationCurve step(keys);
        EXPECT_EQ(step.Evaluate(0.5f), 0.0f);
        EXPECT_EQ(step.Evaluate(0.999f), 0.0f);
        // At its own time the right key already counts, so the value jumps from 0 to 10 with
        // nothing in between.
        EXPECT_EQ(step.Evaluate(1.0f), 10.0f);
    }
}

TEST(AnimationCurveTest, WrapModesMapTimesBeforeAndAfterTheKeys) {
    // The keys span times 1 to 3, a length of 2. Loop at -0.5 is 1.5 before the first key, which
    // wraps to 0.5 after it: time 1.5, value 1. PingPong at 4.5 is 3.5 after the first key, which
    // folds back to 0.5: also value 1.
    struct Case {
        WrapMode pre;
        WrapMode post;
        float time;
        float expected;
    };
    // Linear(1, 0, 3, 4) is 2 (t - 1) between its keys.
    const std::vector<Case> cases{
        {WrapMode::Clamp, WrapMode::Clamp, 0.0f, 0.0f},
        {WrapMode::Clamp, WrapMode::Clamp, 5.0f, 4.0f},
        {WrapMode::ClampForever, WrapMode::ClampForever, -10.0f, 0.0f},
        {WrapMode::ClampForever, WrapMode::ClampForever, 10.0f, 4.0f},
        {WrapMode::Loop, WrapMode::Loop, 4.0f, 2.0f},
        {WrapMode::Loop, WrapMode::Loop, 5.0f, 0.0f},
        {WrapMode::Loop, WrapMode::Loop, 0.0f, 2.0f},
        {WrapMode::Loop, WrapMode::Loop, -0.5f, 1.0f},
        {WrapMode::PingPong, WrapMode::PingPong, 4.0f, 2.0f},
        {WrapMode::PingPong, WrapMode::PingPong, 4.5f, 1.0f},
        {WrapMode::PingPong, WrapMode::PingPong, 6.0f, 2.0f},
        {WrapMode::PingPong, WrapMode::PingPong, 0.5f, 1.0f},
        {WrapMode::PingPong, WrapMode::PingPong, -1.0f, 4.0f},
        // Each side follows its own mode.
        {WrapMode::Loop, WrapMode::Clamp, 0.0f, 2.0f},
        {WrapMode::Loop, WrapMode::Clamp, 5.0f, 4.0f},
        {WrapMode::Clamp, WrapMode::PingPong, 0.0f, 0.0f},
        {WrapMode::Clamp, WrapMode::PingPong, 4.5f, 1.0f},
    };
    for (const auto& c : cases) {
        // Each case gets a new curve, so no wrap mode carries over from the case before.
        AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 4.0f);
        curve.SetPreWrapMode(c.pre);
        curve.SetPostWrapMode(c.post);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << "at " << c.time << " with modes " << static_cast<int>(c.pre) << "/" << static_cast<int>(c.post);
    }
}

TEST(AnimationCurveTest, TheStaticConstructorsShapeTwoKeys) {
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 4.0f);
    // The slope (4 - 0) / (3 - 1) = 2 goes on the two tangents that face the segment; the outer
    // ones stay 0.
    EXPECT_EQ(line.keys(), (std::vector<Keyframe>{{1, 0, 0, 2}, {3, 4, 2, 0}}));
    EXPECT_NEAR(line.Evaluate(1.5f), 1.0f, 1e-6f);
    EXPECT_EQ(AnimationCurve::EaseInOut(0.0f, 1.0f, 2.0f, 3.0f).keys(),
              (std::vector<Keyframe>{{0, 1, 0, 0}, {2, 3, 0, 0}}));
    EXPECT_EQ(AnimationCurve::Constant(0.0f, 1.0f, 5.0f).Evaluate(0.4f), 5.0f);
    // With equal start and end times the slope would divide by zero, so one flat key with the
    // first value is left and the 9 is dropped.
    EXPECT_EQ(AnimationCurve::Linear(2.0f, 1.0f, 2.0f, 9.0f).keys(), (std::vector<Keyframe>{{2, 1, 0, 0}}));
}

TEST(AnimationCurveTest, AddKeyInsertsInTimeOrderAndRefusesATakenTime) {
    zrtest::LogCapture log;
    AnimationCurve curve({Keyframe{0, 0}, Keyframe{2, 2}});
    // The result is the index at which the key landed: 1 between times 0 and 2, then 3 at the end,
    // then 0 at the front, which shifts the others up.
    EXPECT_EQ(curve.AddKey({1, 5}), 1);
    EXPECT_EQ(curve.AddKey({3, 1}), 3);
    EXPECT_EQ(curve.AddKey({-1, 1}), 0);
    EXPECT_EQ(curve.AddKey({1, 7}), -1);
    EXPECT_EQ(curve.AddKey({kNaN, 7}), -1);
    EXPECT_EQ(Times(curve), (std::vector<float>{-1, 0, 1, 2, 3}));
    EXPECT_EQ(curve.keys()[2].value, 5.0f);
    EXPECT_EQ(curve.length(), 5);
    // Two additions were refused with -1, but only one of them counts as an error.
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST(AnimationCurveTest, MoveKeyResortsAndKeepsTheOldTimeWhenTheNewOneIsTaken) {
    zrtest::LogCapture log;
    AnimationCurve curve({Keyframe{0, 0}, Keyframe{1, 1}, Keyframe{2, 2}});
    // Moving the first key to time 5 puts it last, so the caller's index 0 becomes 2 and the other
    // keys shift down.
    EXPECT_EQ(curve.MoveKey(0, {5, 9}), 2);
    EXPECT_EQ(curve.keys(), (std::vector<Keyframe>{{1, 1}, {2, 2}, {5, 9}}));

    // Time 2 belongs to the key at index 1. The moved key stays at time 1 but still takes the new
    // value and tangents.
    EXPECT_EQ(curve.MoveKey(0, {2, 7, 0.5f, 0.5f}), 0);
    EXPECT_EQ(curve.keys()[0], (Keyframe{1, 7, 0.5f, 0.5f}));

    // Moving a key onto its own time is an ordinary change.
    EXPECT_EQ(curve.MoveKey(2, {5, 3}), 2);
    EXPECT_EQ(curve.keys()[2].value, 3.0f);

    // With three keys, index 3 is one past the end. That index, a negative one and an infinite
    // time are each refused, log an error and leave the keys equal to this snapshot.
    const auto before = curve.keys();
    EXPECT_EQ(curve.MoveKey(3, {0, 0}), -1);
    EXPECT_EQ(curve.MoveKey(-1, {0, 0}), -1);
    EXPECT_EQ(curve.MoveKey(0, {kInfinity, 0}), -1);
    EXPECT_EQ(curve.keys(), before);
    EXPECT_EQ(log.Count(LogType::Error), 3);
}

TEST(AnimationCurveTest, RemoveKeyOfABadIndexChangesNothing) {
    zrtest::LogCapture log;
    AnimationCurve curve({Keyframe{0, 0}, Keyframe{1, 1}, Keyframe{2, 2}});
    curve.RemoveKey(1);
    EXPECT_EQ(Times(curve), (std::vector<float>{0, 2}));
    // Index 2 was valid before the first removal; with two keys left it is out of range.
    curve.RemoveKey(2);
    EXPECT_EQ(Times(curve), (std::vector<float>{0, 2}));
    EXPECT_TRUE(log.Contains("no key at index 2"));
}

TEST(AnimationCurveTest, SetKeysSortsAndKeepsEqualTimesAsAJump) {
    zrtest::LogCapture log;
    AnimationCurve curve;
    // The two keys at time 1 keep the order in which they were given, value 0 before value 5. The
    // sort must be stable, or the jump could turn round.
    curve.SetKeys({{2, 5}, {1, 0}, {0, 0}, {1, 5}});
    EXPECT_EQ(curve.keys(), (std::vector<Keyframe>{{0, 0}, {1, 0}, {1, 5}, {2, 5}}));
    EXPECT_NEAR(curve.Evaluate(0.999f), 0.0f, 1e-6f);
    // At the shared time the later of the equal keys decides, while just before it the earlier one
    // does.
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(curve.Evaluate(1.5f), 5.0f);

    curve.SetKeys({{0, 1}, {kNaN, 2}});
    // One bad time refuses the whole list, so the four earlier keys remain and not just the valid
    // new one.
    EXPECT_EQ(curve.length(), 4);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

}  // namespace
}  // namespace engine
