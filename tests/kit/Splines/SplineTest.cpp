// Spline evaluation by parameter and by length, the handle modes, loops and curve edits.

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Splines/Spline.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/VectorMath.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace ZRGameplay {
namespace {
using engine::Vector3;
using Mode = Spline::BezierControlPointMode;

// Handles a third of the way along each curve make it a straight line at constant speed.
const std::vector<Vector3> kStraightOneCurve = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
// Two straight curves of lengths 1 and 3: length shares 0.25 and 0.75.
const std::vector<Vector3> kUnevenTwoCurves = {{0, 0, 0}, {1.f / 3, 0, 0}, {2.f / 3, 0, 0}, {1, 0, 0},
                                               {2, 0, 0}, {3, 0, 0},       {4, 0, 0}};
// Two curves whose middle anchor (index 3) has handles at different distances and directions.
const std::vector<Vector3> kBentTwoCurves = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0},
                                             {4, 2, 0}, {5, 0, 0}, {6, 0, 0}};

class SplineTest : public zrtest::EngineTest {
protected:
    Spline& MakeSpline(const std::vector<Vector3>& points) {
        auto* spline = engine::GameObject::Create("Spline")->AddComponent<Spline>();
        spline->SetPoints(points);
        return *spline;
    }
};

struct EvaluationCase {
    const char* name;
    const std::vector<Vector3>* points;
    bool distributed;
    float t;
    Vector3 expected;
};

void PrintTo(const EvaluationCase& c, std::ostream* out) { *out << c.name; }

class SplineEvaluationTest : public SplineTest, public ::testing::WithParamInterface<EvaluationCase> {};

TEST_P(SplineEvaluationTest, AnswersThePointAtTheParameter) {
    const EvaluationCase& c = GetParam();
    const Spline& spline = MakeSpline(*c.points);
    EXPECT_TRUE(zrtest::Near(spline.GetPointInternal(c.t, c.distributed), c.expected, 1e-4f));
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Parameters, SplineEvaluationTest,
    ::testing::Values(
        EvaluationCase{"middle", &kStraightOneCurve, false, 0.5f, {1.5f, 0, 0}},
        EvaluationCase{"past the end is the last anchor", &kStraightOneCurve, false, 1.2f, {3, 0, 0}},
        EvaluationCase{"before the start is the first anchor", &kStraightOneCurve, false, -1.0f, {0, 0, 0}},
        EvaluationCase{"not a number is the first anchor", &kStraightOneCurve, false, kNaN, {0, 0, 0}},
        EvaluationCase{"plain quarter ends inside the first curve", &kUnevenTwoCurves, false, 0.25f, {0.5f, 0, 0}},
        EvaluationCase{"spread quarter is the end of the first curve", &kUnevenTwoCurves, true, 0.25f, {1, 0, 0}},
        EvaluationCase{"spread 0.625 is halfway along the second curve", &kUnevenTwoCurves, true, 0.625f, {2.5f, 0, 0}},
        EvaluationCase{"spread by length runs at even speed", &kUnevenTwoCurves, true, 0.5f, {2, 0, 0}},
        EvaluationCase{"spread end", &kUnevenTwoCurves, true, 0.9999999f, {4, 0, 0}}));

struct SpaceCase {
    const char* name;
    bool inWorldSpace;
    Vector3 point;     // GetPoint(0.5)
    Vector3 velocity;  // GetVelocity(0.5)
};

void PrintTo(const SpaceCase& c, std::ostream* out) { *out << c.name; }

class SplineSpaceTest : public SplineTest, public ::testing::WithParamInterface<SpaceCase> {};

// The spline's object stands at (10, 0, 0), turned a quarter right: local +x is world -z.
TEST_P(SplineSpaceTest, PointsAndVelocityReachWorldSpace) {
    const SpaceCase& c = GetParam();
    Spline& spline = MakeSpline(kStraightOneCurve);
    spline.SetIsInWorldSpace(c.inWorldSpace);
    spline.transform()->SetPosition({10, 0, 0});
    spline.transform()->SetRotation(engine::QuaternionMath::Euler(0, 90, 0));

    EXPECT_TRUE(zrtest::Near(spline.GetPoint(0.5f), c.point, 1e-4f));
    EXPECT_TRUE(zrtest::Near(spline.GetVelocity(0.5f), c.velocity, 1e-4f));
    EXPECT_TRUE(zrtest::Near(spline.GetVelocityGlobal(0.5f), Vector3(3, 0, 0), 1e-4f));
}

INSTANTIATE_TEST_SUITE_P(Spaces, SplineSpaceTest,
                         ::testing::Values(SpaceCase{"local", false, {10, 0, -1.5f}, {0, 0, -3}},
                                           SpaceCase{"world", true, {1.5f, 0, 0}, {3, 0, 0}}));

struct ModeCase {
    const char* name;
    Mode mode;
    int movedIndex;  // the point moved after the mode is set; -1 for none
    Vector3 movedTo;
    int enforcedIndex;
    Vector3 expected;
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

class SplineModeTest : public SplineTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SplineModeTest, TheMiddleAnchorKeepsItsHandlesInShape) {
    const ModeCase& c = GetParam();
    Spline& spline = MakeSpline(kBentTwoCurves);
    spline.SetControlPointMode(3, c.mode);
    if (c.movedIndex >= 0) spline.SetControlPoint(c.movedIndex, c.movedTo);

    EXPECT_EQ(spline.GetControlPointMode(c.enforcedIndex), c.mode);
    EXPECT_TRUE(zrtest::Near(spline.GetControlPoint(c.enforcedIndex), c.expected, 1e-4f));
}

const float kSqrt5 = std::sqrt(5.0f);
const float kSqrt2 = std::sqrt(2.0f);

INSTANTIATE_TEST_SUITE_P(
    Modes, SplineModeTest,
    ::testing::Values(
        // Setting the mode at the anchor fixes the handle before it and enforces the one after.
        ModeCase{"free leaves the handle", Mode::Free, -1, {}, 4, {4, 2, 0}},
        ModeCase{"mirrored mirrors the fixed handle", Mode::Mirrored, -1, {}, 4, {4, -1, 0}},
        ModeCase{"aligned keeps the enforced handle's distance",
                 Mode::Aligned,
                 -1,
                 {},
                 4,
                 {3 + kSqrt5 / kSqrt2, -kSqrt5 / kSqrt2, 0}},
        // Moving the handle after the anchor makes it the fixed one.
        ModeCase{"moving the second handle enforces the first", Mode::Mirrored, 4, {5, 1, 0}, 2, {1, -1, 0}},
        // Moving the anchor carries both handles along, so their shape holds.
        ModeCase{"moving the anchor carries its handles", Mode::Mirrored, 3, {3, 5, 0}, 4, {4, 4, 0}}));

TEST_F(SplineTest, MovingAFreeAnchorCarriesItsHandlesButNotItsNeighbours) {
    Spline& spline = MakeSpline(kBentTwoCurves);
    spline.SetControlPoint(3, {3, 5, 0});
    const std::vector<Vector3> expected = {{0, 0, 0}, {1, 0, 0}, {2, 6, 0}, {3, 5, 0}, {4, 7, 0}, {5, 0, 0}, {6, 0, 0}};
    ASSERT_EQ(spline.Points().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(zrtest::Near(spline.Points()[i], expected[i])) << i;
}

TEST_F(SplineTest, ALoopTiesTheLastAnchorAndModeToTheFirst) {
    Spline& spline = MakeSpline(kBentTwoCurves);
    spline.SetControlPointMode(0, Mode::Mirrored);
    spline.SetLoop(true);
    EXPECT_TRUE(zrtest::Near(spline.GetControlPoint(6), {0, 0, 0}));
    EXPECT_EQ(spline.GetControlPointMode(6), Mode::Mirrored);
    // Looped, the first anchor is no end any more: its handle mirrors the one before the seam.
    EXPECT_TRUE(zrtest::Near(spline.GetControlPoint(1), {-5, 0, 0}));

    // Anchor 0 moves its own handle, the last anchor and the handle before it.
    spline.SetControlPoint(0, {0, 1, 0});
    EXPECT_TRUE(zrtest::Near(spline.GetControlPoint(6), {0, 1, 0}));
    EXPECT_TRUE(zrtest::Near(spline.GetControlPoint(1), {-5, 1, 0}));
    EXPECT_TRUE(zrtest::Near(spline.GetControlPoint(5), {5, 1, 0}));

    // Across the seam: the handle after anchor 0 mirrors the one before the last anchor.
    spline.SetControlPoint(5, {1, 3, 0});
    EXPECT_TRUE(zrtest::Near(spline.GetControlPoint(1), {-1, -1, 0}));

    // A mode set on the last anchor is the first anchor's too.
    spline.SetControlPointMode(6, Mode::Free);
    EXPECT_EQ(spline.GetControlPointMode(0), Mode::Free);
}

TEST_F(SplineTest, AddingAnAnchorSplitsItsCurveAndKeepsEveryAnchorsMode) {
    Spline& spline = MakeSpline(kUnevenTwoCurves);
    spline.SetControlPointMode(3, Mode::Aligned);
    spline.SetControlPointMode(6, Mode::Mirrored);

    spline.AddPointAtIndex(2);
    ASSERT_EQ(spline.CurveCount(), 3);
    EXPECT_TRUE(zrtest::Near(spline.GetControlPoint(5), {1.5f, 0, 0}));
    EXPECT_TRUE(zrtest::Near(spline.GetControlPoint(6), {2.5f, 0, 0}));
    EXPECT_TRUE(zrtest::Near(spline.GetControlPoint(7), {3.5f, 0, 0}));
    EXPECT_TRUE(zrtest::Near(spline.GetControlPoint(9), {4, 0, 0}));
    EXPECT_EQ(spline.GetControlPointMode(6), Mode::Aligned);
    EXPECT_EQ(spline.GetControlPointMode(9), Mode::Mirrored);
    // The length shares follow the three curves (1, 1.5 and 1.5 long): 0.9 lands on the new last one.
    EXPECT_GT(spline.GetPointInternal(0.9f, true).x, 2.5f);
}

TEST_F(SplineTest, EditsThatNameNoPointOrCurveAreRefused) {
    Spline& spline = MakeSpline(kStraightOneCurve);
    spline.AddPointAtIndex(0);
    spline.AddPointAtIndex(2);
    spline.SetControlPoint(4, {9, 9, 9});
    spline.SetPoints({{0, 0, 0}, {1, 0, 0}});
    spline.SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});

    EXPECT_EQ(spline.Points(), kStraightOneCurve);
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 5);
    EXPECT_TRUE(zrtest::Near(spline.GetControlPoint(-1), {0, 0, 0}));
}

struct LengthCase {
    float start;
    float end;
    float accuracy;
    float expected;
};

TEST_F(SplineTest, LengthIsMeasuredBetweenOrderedClampedParameters) {
    const Spline& spline = MakeSpline(kUnevenTwoCurves);
    const std::vector<LengthCase> cases = {
        {0, 1, 100, 4}, {0, 1, 0, 4}, {1, 0, 7, 4}, {0.5f, 1.5f, 100, 3}, {-1, 0.5f, 100, 1}, {0.3f, 0.3f, 100, 0},
    };
    for (const LengthCase& c : cases)
        EXPECT_NEAR(spline.GetLengthApproximately(c.start, c.end, c.accuracy), c.expected, 1e-4f)
            << c.start << " to " << c.end << " at " << c.accuracy;
}

TEST_F(SplineTest, TheClosestSampleNeverIncludesTheEnd) {
    Spline& spline = MakeSpline(kStraightOneCurve);
    spline.transform()->SetPosition({0, 0, 5});
    float t = 0.0f;
    EXPECT_TRUE(zrtest::Near(spline.FindClosestPoint({2.1f, 3, 5}, t, 10), {2.1f, 0, 5}, 1e-4f));
    EXPECT_NEAR(t, 0.7f, 1e-5f);
    EXPECT_TRUE(zrtest::Near(spline.FindClosestPoint({9, 0, 5}, t, 10), {2.7f, 0, 5}, 1e-4f));
    EXPECT_NEAR(t, 0.9f, 1e-5f);
}

TEST_F(SplineTest, ASplineOfNoLengthSpreadsItsCurvesEvenly) {
    Spline& spline = MakeSpline(std::vector<Vector3>(7, Vector3(2, 2, 2)));
    EXPECT_TRUE(zrtest::Near(spline.GetPointInternal(0.3f, true), {2, 2, 2}));
}

}  // namespace
}  // namespace ZRGameplay
