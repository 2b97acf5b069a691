/*
 * Drives a drag control and an offset control with the same simulated finger and compares what
 * they report. Each control has its own recorder, so one press shows the difference: drag reports
 * the step since the last frame, offset the distance from where the press began. Finger moves pass
 * through the touch area to the controls and end up in the recorders, which tests clear before the
 * frame they want to judge. Reports are fractions of the screen width times the factor.
 */
#include "kit/Controls/PointerControl.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "kit/Controls/DragControl.h"
#include "kit/Controls/OffsetControl.h"
#include "tests/kit/Controls/TouchScene.h"

namespace ZRGameplay {
namespace {

class PointerControlTest : public TouchScene {
protected:
    void SetUp() override {
        TouchScene::SetUp();
        m_drag = Attach<DragControl>("Drag", m_dragged);
        m_offset = Attach<OffsetControl>("Offset", m_offsetted);
    }

    // Builds a control and its recorder on one object and hands the recorder back through the
    // reference. The control has not started when this returns: it needs a frame to do so, which
    // matters for a press already in progress.
    template <typename Control>
    static Control* Attach(const char* name, ControlRecorder*& driven) {
        auto* object = engine::GameObject::Create(name);
        driven = object->AddComponent<ControlRecorder>();
        auto* control = object->AddComponent<Control>();
        control->RegisterControllable(driven);
        control->SetFactor(2.0f);
        return control;
    }

    DragControl* m_drag = nullptr;
    OffsetControl* m_offset = nullptr;
    ControlRecorder* m_dragged = nullptr;
    ControlRecorder* m_offsetted = nullptr;
};

// What one frame reports along x (factor 2, 1000-pixel screen), if anything.
[[nodiscard]] std::vector<float> ReportsAlongX(const ControlRecorder& driven) {
    std::vector<float> xs;
    for (const engine::Vector2& change : driven.changes) {
        EXPECT_FLOAT_EQ(change.y, 0.0f);
        xs.push_back(change.x);
    }
    return xs;
}

// A report is pixels / 1000 * 2. Going from 620 to 510, drag gives -110 / 1000 * 2 = -0.22, while
// offset counts from the press at 500 and gives 10 / 1000 * 2 = 0.02.
TEST_F(PointerControlTest, DragReportsEachFramesMovementAndOffsetTheDistanceFromThePress) {
    struct Frame {
        float fingerX;
        std::optional<float> drag;
        std::optional<float> offset;
    };
    const std::vector<Frame> frames = {
        {540, {}, {}},         // inside the dead zone of 50 pixels: nothing yet
        {600, 0.2f, 0.2f},     // past it: 100 pixels
        {600, 0.0f, 0.2f},     // a still finger: drag reports zero, offset keeps its distance
        {620, 0.04f, 0.24f},   // 20 pixels more
        {510, -0.22f, 0.02f},  // the dead zone is not applied again within the press
    };
    Press(0, CENTRE);
    for (const Frame& frame : frames) {
        m_dragged->changes.clear();
        m_offsetted->changes.clear();
        Move(0, {frame.fingerX, CENTRE.y});
        const auto expect = [&](const ControlRecorder& driven, std::optional<float> x) {
            const std::vector<float> xs = ReportsAlongX(driven);
            // Guards xs.front() below. A failed ASSERT leaves only this lambda, so the other
            // control and the later frames are still checked.
            ASSERT_EQ(xs.size(), x ? 1u : 0u) << "finger at " << frame.fingerX;
            if (x) {
                EXPECT_NEAR(xs.front(), *x, 1e-5f) << "finger at " << frame.fingerX;
            }
        };
        expect(*m_dragged, frame.drag);
        expect(*m_offsetted, frame.offset);
    }
    Release(0);
    EXPECT_EQ(m_dragged->starts, 1);
    EXPECT_EQ(m_dragged->stops, 1);
    EXPECT_EQ(m_offsetted->stops, 1);
}

TEST_F(PointerControlTest, ResetOffsetMeasuresFromThePointerNow) {
    Press(0, CENTRE);
    Move(0, {700, CENTRE.y});
    // The origin moves from 500 to 700, so the move to 800 is 100 pixels and reports 0.2. Without
    // the reset it would be 300 pixels and 0.6.
    m_offset->ResetOffset();
    m_offsetted->changes.clear();
    Move(0, {800, CENTRE.y});
    EXPECT_EQ(ReportsAlongX(*m_offsetted), std::vector<float>{0.2f});
}

TEST_F(PointerControlTest, OnlyTheOffsetControlJoinsAPressInProgressWhenItStarts) {
    Press(0, CENTRE);
    ControlRecorder* lateDragged = nullptr;
    ControlRecorder* lateOffsetted = nullptr;
    Attach<DragControl>("LateDrag", lateDragged);
    Attach<OffsetControl>("LateOffset", lateOffsetted);
    RunFrames(1);  // they start
    Move(0, {700, CENTRE.y});
    EXPECT_EQ(lateDragged->starts, 0);
    EXPECT_TRUE(lateDragged->changes.empty());
    EXPECT_EQ(lateOffsetted->starts, 1);
    // From 500, where the finger was when the control started, to 700 is 200 pixels: 200 / 1000 *
    // 2 = 0.4.
    EXPECT_EQ(ReportsAlongX(*lateOffsetted), std::vector<float>{0.4f});
}

TEST_F(PointerControlTest, WithoutAControllableAPressIsNotFollowed) {
    m_drag->DeregisterControllble();
    engine::Object::Destroy(m_offsetted);  // a driven object that goes away counts as deregistered
    // Lets the destruction take effect before the press. m_offsetted must not be read from here
    // on, so its side is judged by the log holding no exception.
    RunFrames(1);
    Press(0, CENTRE);
    Move(0, {700, CENTRE.y});
    Release(0);
    EXPECT_EQ(m_dragged->starts, 0);
    EXPECT_TRUE(m_dragged->changes.empty());
    EXPECT_EQ(m_log.Count(engine::LogType::Exception), 0);
}

}  // namespace
}  // namespace ZRGameplay
