/*
 * Plays finger strokes through the input system and records which swipe events the detector
 * raises. The four events are subscribed to handlers that append a name to one list, so each case
 * compares the full list and an extra event fails as surely as a missing one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/widgets/SwipeDetector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector2;

class SwipeDetectorTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* detector = engine::GameObject::Create("Swipes")->AddComponent<SwipeDetector>();
        m_subscriptions.push_back(detector->onSwipeUp().Subscribe([this] { m_events.emplace_back("up"); }));
        m_subscriptions.push_back(detector->onSwipeDown().Subscribe([this] { m_events.emplace_back("down"); }));
        m_subscriptions.push_back(detector->onSwipeLeft().Subscribe([this] { m_events.emplace_back("left"); }));
        m_subscriptions.push_back(detector->onSwipeRight().Subscribe([this] { m_events.emplace_back("right"); }));
    }

    // Presses at the centre, holds for `seconds`, and lifts `stroke` pixels away.
    static void Stroke(const Vector2& stroke, float seconds) {
        const Vector2 start(500, 1000);
        engine::Input::PressFinger(0, start);
        // The detector gets a frame with the finger at the start point. The move and the lift then
        // fall into one frame, so it has to take the end point at the lift.
        RunFrames(1);
        RunFor(seconds);
        engine::Input::MoveFinger(0, start + stroke);
        engine::Input::ReleaseFinger(0);
        RunFrames(1);
    }

    std::vector<std::string> m_events;
    // Declared after the event list and therefore destroyed before it, since the handlers write to
    // that list.
    std::vector<ZRCore::Subscription> m_subscriptions;
};

TEST_F(SwipeDetectorTest, AQuickLongStrokeNearAnAxisRaisesOneSwipe) {
    struct Case {
        const char* name;
        Vector2 stroke;
        float seconds;
        std::vector<std::string> events;
    };
    // Horizontal events name the way the content moves, opposite to the finger. The stroke (-300,
    // 100) lies about 18 degrees off its axis and counts, while (-300, 300) lies at exactly 45 and
    // does not. Dragging 500 pixels over a second gives about 500 pixels a second, well under
    // 1500.
    const std::vector<Case> cases = {
        {"finger left, content right", {-300, 0}, 0.0f, {"right"}},
        {"finger right, content left", {300, 0}, 0.0f, {"left"}},
        {"up", {0, 300}, 0.0f, {"up"}},
        {"down", {0, -300}, 0.0f, {"down"}},
        {"a little off the axis", {-300, 100}, 0.0f, {"right"}},
        {"a flick shorter than 60 pixels", {-50, 0}, 0.0f, {}},
        {"a drag slower than 1500 pixels a second", {-500, 0}, 1.0f, {}},
        {"a diagonal is within 45 degrees of no axis", {-300, 300}, 0.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_events.clear();
        Stroke(c.stroke, c.seconds);
        EXPECT_EQ(m_events, c.events);
    }
}

}  // namespace
