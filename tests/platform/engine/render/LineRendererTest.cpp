/*
 * Checks a line's default points, its refusal of indexes and counts out of range, and its bounds
 * in world and local space.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/LineRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace engine {
namespace {

class LineRendererTest : public zrtest::EngineTest {
protected:
    LineRenderer& MakeLine() { return *GameObject::Create("Line")->AddComponent<LineRenderer>(); }
};

TEST_F(LineRendererTest, ANewLineRunsOneUnitForwardInWorldSpace) {
    const LineRenderer& line = MakeLine();
    EXPECT_EQ(line.positions(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}}));
    EXPECT_TRUE(line.useWorldSpace());
    EXPECT_FLOAT_EQ(line.widthCurve().Evaluate(0.5f), 1.0f);
}

TEST_F(LineRendererTest, PointsOutsideTheLineAreRefused) {
    LineRenderer& line = MakeLine();
    line.SetPositionCount(3);
    // Growing the line to three points keeps the first two, and makes 2 the last valid index.
    line.SetPosition(2, {4, 5, 6});
    // Index 3 and the negative count each log an error and change nothing; reading at -1 below
    // logs the third and gives a zero vector.
    line.SetPosition(3, {9, 9, 9});
    line.SetPositionCount(-1);
    EXPECT_EQ(line.positions(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {4, 5, 6}}));
    EXPECT_EQ(line.GetPosition(-1), Vector3(0));
    EXPECT_EQ(m_log.Count(LogType::Error), 3);
}

TEST_F(LineRendererTest, TheBoxHoldsThePointsInTheWorld) {
    LineRenderer& line = MakeLine();
    line.SetPositions({{0, 0, 0}, {2, 4, 0}, {-2, 0, 6}});
    // x runs from -2 to 2, y from 0 to 4 and z from 0 to 6.
    EXPECT_TRUE(zrtest::Near(line.bounds().center, {0, 2, 3}));
    EXPECT_TRUE(zrtest::Near(line.bounds().size(), {4, 4, 6}));

    // The same points now count from the transform, so moving it by 10 along x moves the centre
    // from 0 to 10.
    line.SetUseWorldSpace(false);
    line.transform()->SetPosition({10, 0, 0});
    EXPECT_TRUE(zrtest::Near(line.bounds().center, {10, 2, 3}));
}

}  // namespace
}  // namespace engine
