/*
 * Drives the off-screen indicators frame by frame, with one target moved in and out of view, and
 * compares the indicator's position, rotation, scale and visibility with worked values. The
 * fixture builds the indicators under an inactive holder, so a test can change settings before it
 * calls Wake, then add the target and run frames. Positions are read in canvas units from the
 * centre, 100 for each world unit. The later tests cover the list of records itself: ids, removal,
 * and removal from inside a callback.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/indicators/OnScreenIndicators.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "tests/game/indicators/CanvasViewTest.h"
#include "tests/support/SdkLogCapture.h"
#include "tests/support/VectorNear.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The indicators' canvas spans the screen, so an indicator sits at most 450 from its centre on
// each axis.
class OnScreenIndicatorsTest : public zrtest::CanvasViewTest {
protected:
    // The model has to be set while the holder is inactive, as waking is left to each test. The
    // template's builder is empty, so an indicator is a bare object and only its transform and
    // active state matter.
    void SetUp() override {
        CanvasViewTest::SetUp();
        m_holder = GameObject::Create("Indicators");
        m_holder->transform()->SetParent(m_canvas->transform(), false);
        m_holder->SetActive(false);  // set up as its template would be, before it wakes
        m_indicators = m_holder->AddComponent<OnScreenIndicators>();
        m_indicators->SetIndicatorModel(engine::TemplateRegistry::Register("UI/Indicator", [](GameObject&) {}));
        m_target = GameObject::Create("Target");
    }

    void Wake() { m_holder->SetActive(true); }

    // Adds the target with the default template and counts its callbacks.
    void Track(bool forceShowOnScreen = false) {
        // The callbacks count on the fixture, so m_entered and m_exited add up over every target
        // tracked in a test.
        m_indicators->AddTarget(
            m_target, forceShowOnScreen, 0, [this] { ++m_entered; }, [this] { ++m_exited; });
    }

    // The depth stays at 10, in front of the camera; with an orthographic view x and y alone
    // decide where the target lands on the canvas.
    void MoveTarget(float x, float y) { m_target->transform()->SetPosition(Vector3(x, y, 10.0f)); }

    // The argument is a position in the record list, not an id, and at() throws if there is no
    // such record. Fetch the indicator anew after records are cleared or removed, since the
    // position may then belong to another one.
    [[nodiscard]] GameObject& Indicator(std::size_t record = 0) const {
        return *m_indicators->TargetData().at(record).indicator;
    }

    GameObject* m_holder = nullptr;
    OnScreenIndicators* m_indicators = nullptr;
    GameObject* m_target = nullptr;
    int m_entered = 0;
    int m_exited = 0;
};

TEST_F(OnScreenIndicatorsTest, AnOffScreenTargetIsShownAtOnceOnTheEdgeKeptClearOfIt) {
    Wake();
    MoveTarget(0, 0);
    Track();
    struct Case {
        float x, y;
        Vector3 placed;
    };
    // Each axis is limited on its own. World (20, 0) would be 2000 on the canvas and is held at
    // 450, while (3, 40) keeps its x of 300 and only its y of 4000 is cut to 450.
    for (const Case& c : {Case{20, 0, {450, 0, 0}}, Case{-20, 30, {-450, 450, 0}}, Case{0, -9, {0, -450, 0}},
                          Case{3, 40, {300, 450, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        MoveTarget(0, 0);  // on screen in between, so that each placement jumps
        RunFrames(1);
        MoveTarget(c.x, c.y);
        RunFrames(1);
        EXPECT_TRUE(Indicator().activeSelf());
        EXPECT_TRUE(zrtest::Near(Indicator().transform()->localPosition(), c.placed, 1e-3f));
    }
    EXPECT_EQ(OnScreenIndicators::Instance(), m_indicators);
}

TEST_F(OnScreenIndicatorsTest, ByDefaultTheIndicatorShowsOffScreenAndEachCallbackRunsOnce) {
    Wake();
    MoveTarget(20, 0);
    Track();
    RunFrames(2);
    EXPECT_EQ(m_exited, 0) << "no exit before the target has been on screen";

    struct Step {
        float x;
        bool shown;
        int entered, exited;
    };
    // The target enters at 0 and leaves at -20, which gives one call of each callback. The second
    // visit at 1 and the second exit at 20 still switch the indicator but leave both counts at 1.
    for (const Step s : {Step{0, false, 1, 0}, Step{-20, true, 1, 1}, Step{1, false, 1, 1}, Step{20, true, 1, 1}}) {
        SCOPED_TRACE(s.x);
        MoveTarget(s.x, 0);
        RunFrames(1);
        EXPECT_EQ(Indicator().activeSelf(), s.shown);
        EXPECT_EQ(m_entered, s.entered);
        EXPECT_EQ(m_exited, s.exited);
    }
}

TEST_F(OnScreenIndicatorsTest, ClearingOnExitShowsTheIndicatorUntilTheTargetHasBeenOnScreenAndLeft) {
    m_indicators->SetClearOnScreenExit(true);
    Wake();
    MoveTarget(20, 0);
    Track();
    // The indicator stays up at 20 and at 0, since the target has not left the screen yet. Moving
    // to -20 is the first exit and hides it, though the target is then off screen; back at 2 it
    // shows again.
    for (const auto& [x, shown] : std::vector<std::pair<float, bool>>{{20, true}, {0, true}, {-20, false}, {2, true}}) {
        SCOPED_TRACE(x);
        MoveTarget(x, 0);
        RunFrames(1);
        EXPECT_EQ(Indicator().activeSelf(), shown);
    }
}

TEST_F(OnScreenIndicatorsTest, AnIndicatorThatHasBeenPlacedGlidesAtTheScaledSpeed) {
    Wake();
    MoveTarget(20, 0);
    Track();
    RunFrames(1);
    // The new place is the opposite edge, -450, so the indicator has 900 units to go and cannot
    // arrive within the frames tested.
    MoveTarget(-20, 0);
    const float step = 7.0711f;  // the screen diagonal (1414.2) times 0.005
    RunFrames(1);
    EXPECT_NEAR(Indicator().transform()->localPosition().x, 450.0f - step, 1e-3f) << "per frame";
    m_indicators->SetFramerateIndependent(true);
    RunFrames(1);
    // The first frame moved a whole step, to 442.9289. With the speed taken per second, a frame of
    // 1/60 s adds only 7.0711 / 60 = 0.1179, which gives 442.8111.
    EXPECT_NEAR(Indicator().transform()->localPosition().x, 450.0f - step - step / 60.0f, 1e-3f) << "per second";
}

TEST_F(OnScreenIndicatorsTest, TurnsTowardsTheTargetAndScalesDownWithDistance) {
    m_indicators->SetRotate(true);
    m_indicators->SetScaleWithDistance(true);
    Wake();
    struct Case {
        float x, y;
        float scale;  // 1 + 2 - clamp(2 * distance from the centre in screens, 1, 2)
    };
    // The corner case lies 0.6364 screens from the centre.
    for (const Case c : {Case{0, 0, 2.0f}, Case{2.5f, 0, 2.0f}, Case{4.5f, 4.5f, 1.7272f}, Case{20, 0, 1.0f}}) {
        // At (2.5, 0) the distance is 0.25 screens, doubled to 0.5 and raised to 1, so the scale
        // is 2. At the corner it is 3 - 1.2728 = 1.7272. At (20, 0) the target itself is 2 screens
        // away, which gives 1; the indicator's own place at 0.45 screens would have given 2.
        SCOPED_TRACE(c.x);
        // Each case starts with a new record, so no indicator glides over from the place of the
        // case before. The target is forced to show because three of the four cases are on screen.
        m_indicators->ClearAllTargets();
        MoveTarget(c.x, c.y);
        Track(true);
        RunFrames(1);
        EXPECT_NEAR(Indicator().transform()->localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(Indicator().transform()->localScale().z, c.scale, 1e-4f);
    }
    // This uses the indicator left by the last case, at (450, 0), so its up axis must have turned
    // to point along +x.
    const Vector3 canvasPoint = Indicator().transform()->localPosition();
    const Vector3 up = Indicator().transform()->localRotation() * Vector3(0, 1, 0);
    EXPECT_TRUE(zrtest::Near(up, glm::normalize(canvasPoint), 1e-4f));
}

TEST_F(OnScreenIndicatorsTest, ProjectionPointsAtWhereTheTargetsHeadingMeetsTheScreen) {
    m_indicators->SetProjectDirection(true);
    Wake();
    struct Case {
        Vector3 heading;
        bool reaches;
        Vector3 placed;
    };
    // From (-20, 20) heading down and right, step 22 is the first on screen: (-4.4437, 4.4437).
    for (const Case& c : {Case{{1, -1, 0}, true, {-444.365f, 444.365f, 0}}, Case{{-1, 1, 0}, false, {-450, 450, 0}}}) {
        // A heading of (1, -1) moves 0.7071 per step on each axis. Step 21 is still outside at
        // -5.1508, and step 22 reaches -20 + 15.5563 = -4.4437, or -444.37 on the canvas. The
        // opposite heading only leads away, so the indicator falls back to the corner nearest the
        // target.
        m_indicators->ClearAllTargets();
        MoveTarget(-20, 20);
        m_target->transform()->SetForward(c.heading);
        Track();
        RunFrames(1);
        EXPECT_EQ(m_indicators->TargetData().at(0).projectionCalculated, c.reaches);
        EXPECT_TRUE(zrtest::Near(Indicator().transform()->localPosition(), c.placed, 1e-2f));
    }
}

TEST_F(OnScreenIndicatorsTest, RecordsAreAddedTwiceFoundByIdToggledAndRemoved) {
    zrtest::SdkLogCapture log;
    Wake();
    MoveTarget(20, 0);
    // AddTarget returns the id of the new record. Adding the same object again is logged but still
    // makes a second record with its own indicator, and template 7, which was never registered
    // here, falls back to the default one.
    EXPECT_EQ(m_indicators->AddTarget(m_target, false, 0, nullptr, nullptr), 0);
    EXPECT_EQ(m_indicators->AddTarget(m_target, false, 7, nullptr, nullptr), 1) << "the default template";
    EXPECT_TRUE(log.Contains("Trying to add a target that already exists, gameobject: Target"));
    EXPECT_EQ(m_holder->transform()->childCount(), 2);

    m_indicators->ToggleIndicator(1, false);
    RunFrames(1);
    EXPECT_TRUE(Indicator(0).activeSelf());
    EXPECT_FALSE(Indicator(1).activeSelf());

    m_indicators->RemoveTarget(m_target);
    // Removing by object takes only the first of its two records. Id 1 keeps its name but moves to
    // index 0, so ids and indices no longer agree, and the removed id 0 is reported as -1.
    EXPECT_EQ(m_indicators->GetIndicatorIndex(1), 0);
    EXPECT_EQ(m_indicators->GetIndicatorIndex(0), -1);
    m_indicators->Hide();
    RunFrames(1);
    EXPECT_FALSE(Indicator(0).activeSelf());
    EXPECT_EQ(m_holder->transform()->childCount(), 1);

    m_indicators->ClearAllTargets();
    RunFrames(1);
    EXPECT_EQ(m_holder->transform()->childCount(), 0);
    // A template index of -1 is refused, unlike the 7 above, and the returned -1 is no valid id.
    EXPECT_EQ(m_indicators->AddTarget(m_target, false, -1, nullptr, nullptr), -1);
}

TEST_F(OnScreenIndicatorsTest, ACallbackMayRemoveItsOwnTarget) {
    Wake();
    MoveTarget(0, 0);
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition(Vector3(0, 0, 10));
    // The first target's callback removes its record while the indicators are being updated. The
    // record after it must survive that and get its own callback exactly once, even over two
    // frames.
    m_indicators->AddTarget(
        m_target, false, 0, [this] { m_indicators->RemoveTarget(m_target); }, nullptr);
    m_indicators->AddTarget(
        other, false, 0, [this] { ++m_entered; }, nullptr);
    RunFrames(2);
    ASSERT_EQ(m_indicators->TargetData().size(), 1u);
    EXPECT_EQ(m_indicators->TargetData()[0].target.Get(), other);
    EXPECT_EQ(m_entered, 1);
}

}  // namespace
