// Spline lines and the objects placed along splines.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Splines/Spline.h"
#include "kit/Splines/SplineDrawer.h"
#include "kit/Splines/SplinePlacer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/Material.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace ZRGameplay {
namespace {
using engine::Vector3;

// A component with no behaviour of its own, there so that the cone template's root carries
// something; the placement test reads only the transforms of the copies.
struct Cone : engine::MonoBehaviour {};

class SplineDrawingTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_spline = engine::GameObject::Create("Track")->AddComponent<Spline>();
        // Handles at thirds of a straight curve give constant speed, so parameter t lies at local
        // z = 3t and the tests can expect exact positions.
        m_spline->SetPoints({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}});
        // The offset tells world positions from local ones: a line left in the spline's own space
        // would run at x = 0 instead of x = 5.
        m_spline->transform()->SetPosition({5, 0, 0});
    }

    Spline* m_spline = nullptr;
};

TEST_F(SplineDrawingTest, TheLineRunsThroughEvenParameterStepsInTheWorld) {
    auto* drawer = engine::GameObject::Create("Drawer")->AddComponent<SplineDrawer>();
    drawer->SetSpline(m_spline);
    // Three steps need four positions, both ends included: t = 0, 1/3, 2/3 and 1, which land at z
    // = 0, 1, 2 and 3.
    drawer->SetAccuracy(3);
    LineStyle style;
    style.lineMat = std::make_shared<engine::Material>("Route");
    drawer->SetLineStyle(style);
    RunFrames(1);

    const engine::LineRenderer* line = drawer->LineRender();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->gameObject()->name(), "LineRender");
    EXPECT_EQ(line->transform()->parent(), drawer->transform());
    EXPECT_EQ(line->sharedMaterial()->name, "Route");
    const std::vector<Vector3> expected = {{5, 0, 0}, {5, 0, 1}, {5, 0, 2}, {5, 0, 3}};
    ASSERT_EQ(line->positions().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(zrtest::Near(line->positions()[i], expected[i], 1e-5f)) << i;
}

TEST_F(SplineDrawingTest, ARealtimeLineFollowsTheSplineEveryPhysicsStep) {
    auto* drawer = engine::GameObject::Create("Drawer")->AddComponent<SplineDrawer>();
    drawer->SetSpline(m_spline);
    // One step leaves two positions, so index 1 below is the spline's end.
    drawer->SetAccuracy(1);
    drawer->SetUpdateInRealtime(true);
    RunFrames(1);
    // Moved after the first frame, so only a redraw can bring the end from (5, 0, 3) to (0, 7, 3).
    // The 0.1 s that follow must hold at least one physics step.
    m_spline->transform()->SetPosition({0, 7, 0});
    RunFor(0.1f);
    EXPECT_TRUE(zrtest::Near(drawer->LineRender()->GetPosition(1), {0, 7, 3}));
}

TEST_F(SplineDrawingTest, ALineTemplateLendsItsOwnRenderer) {
    const auto dashed = engine::TemplateRegistry::Register(
        "Lines/Dashed", [](engine::GameObject& root) { root.AddComponent<engine::LineRenderer>(); });
    auto* drawer = engine::GameObject::Create("Drawer")->AddComponent<SplineDrawer>();
    drawer->SetSpline(m_spline);
    drawer->SetLineStyle({dashed, nullptr});
    RunFrames(1);
    ASSERT_NE(drawer->LineRender(), nullptr);
    // The clone's name shows that the renderer sits on an instance of the template, not on an
    // object called LineRender as in the test without a template.
    EXPECT_EQ(drawer->LineRender()->gameObject()->name(), "Dashed(Clone)");
    // No accuracy is set here; with one position more than steps, 101 positions mean 100 steps.
    EXPECT_EQ(drawer->LineRender()->positionCount(), 101);
}

TEST_F(SplineDrawingTest, CopiesArePlacedAtEvenStepsFacingAlongTheSpline) {
    const auto cone =
        engine::TemplateRegistry::Register("Props/Cone", [](engine::GameObject& root) { root.AddComponent<Cone>(); });
    m_spline->SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    auto* placer = engine::GameObject::Create("Placer")->AddComponent<SplinePlacer>();
    placer->SetSpline(m_spline);
    placer->SetObjectToSpawn(cone);
    // Density 2 puts copies at t = 0 and t = 0.5. With x = 5 + 3t that is 5 and 6.5, and the
    // spline's end at x = 8 gets none.
    placer->SetDensity(2);
    placer->SetFaceDirection(true);
    RunFrames(1);

    ASSERT_EQ(placer->transform()->childCount(), 2);
    const std::vector<Vector3> expected = {{5, 0, 0}, {6.5f, 0, 0}};
    for (int i = 0; i < 2; ++i) {
        const engine::Transform* copy = placer->transform()->GetChild(i);
        EXPECT_TRUE(zrtest::Near(copy->position(), expected[static_cast<std::size_t>(i)], 1e-4f)) << i;
        EXPECT_TRUE(zrtest::Near(copy->forward(), {1, 0, 0}, 1e-4f)) << i;
    }
}

TEST_F(SplineDrawingTest, DrawingOrPlacingWithoutASplineOrTemplateIsReported) {
    engine::GameObject::Create("Drawer")->AddComponent<SplineDrawer>();
    auto* placer = engine::GameObject::Create("Placer")->AddComponent<SplinePlacer>();
    placer->SetSpline(m_spline);
    engine::GameObject::Create("Bare placer")->AddComponent<SplinePlacer>();
    RunFrames(1);
    EXPECT_TRUE(m_log.Contains("Object to spawn on spline is null"));
    // Three components are incomplete: a drawer without a spline, a placer without a template and
    // a placer with neither. The total of three means that lacking both does not add a further
    // error.
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 3);
    EXPECT_EQ(placer->transform()->childCount(), 0);
}

}  // namespace
}  // namespace ZRGameplay
