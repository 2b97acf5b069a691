/*
 * Checks which down and up events a touch area raises for one and two fingers, and how the static
 * pressed flag follows them. The press cases run as tables of steps: a finger goes down or up, one
 * frame passes, then the letters logged in that step and the flag are compared. The events and the
 * flag are reached through the class, not through an area, so a second area can end a press that
 * the first one took.
 */
#include "kit/Controls/TouchArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kit/Controls/TouchScene.h"

namespace ZRGameplay {
namespace {

// What the press event said, "D" for down and "U" for up.
struct PressLog {
    // The handler captures this, so a log must stay where it was made. The text is declared before
    // the subscription: it exists before the first event can arrive and is destroyed after the
    // subscription.
    PressLog()
        : subscription(TouchArea::Input().Subscribe(
              [this](TouchArea::PressType press) { text += press == TouchArea::PressType::DOWN ? "D" : "U"; })) {}
    std::string text;
    ZRCore::Subscription subscription;
};

enum class Finger { PRESS, RELEASE };
struct Step {
    Finger action;
    int finger;
    // Only what this step adds, as the log is cleared before each one.
    const char* raised;  // by this step
    bool pressedAfter;
};
struct PressCase {
    const char* name;
    bool multiTouch;
    std::vector<Step> steps;
};

class TouchAreaTest : public TouchScene {};

// Needs its own fixture class, because a suite cannot mix parameterized tests with plain ones.
class TouchAreaPressTest : public TouchScene, public ::testing::WithParamInterface<PressCase> {};

TEST_P(TouchAreaPressTest, TwoFingersRaiseWhatThePointerModeAllows) {
    // Set before the first press, so the whole sequence runs in one mode.
    m_area->SetSupportMultiTouch(GetParam().multiTouch);
    PressLog log;
    for (const Step& step : GetParam().steps) {
        log.text.clear();
        if (step.action == Finger::PRESS) {
            // Finger 0 lands at x = 100 and finger 1 at x = 300, two separate points that both lie
            // inside the touch area.
            Press(step.finger, {100.0f + 200.0f * step.finger, 500});
        } else {
            Release(step.finger);
        }
        EXPECT_EQ(log.text, step.raised) << "finger " << step.finger;
        EXPECT_EQ(TouchArea::IsInputDown(), step.pressedAfter) << "finger " << step.finger;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, TouchAreaPressTest,
                         ::testing::Values(
                             // One tracked pointer: the second finger is ignored both ways; the first one's lift ends
                             // the press while the second is still down.
                             PressCase{"SinglePointer",
                                       false,
                                       {{Finger::PRESS, 0, "D", true},
                                        {Finger::PRESS, 1, "", true},
                                        {Finger::RELEASE, 1, "", true},
                                        {Finger::PRESS, 1, "", true},
                                        {Finger::RELEASE, 0, "U", false},
                                        {Finger::RELEASE, 1, "", false}}},
                             // Every finger counts, so lifting one of two clears the shared flag.
                             PressCase{"MultiPointer",
                                       true,
                                       {{Finger::PRESS, 0, "D", true},
                                        {Finger::PRESS, 1, "D", true},
                                        {Finger::RELEASE, 0, "U", false},
                                        {Finger::RELEASE, 1, "U", false}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchAreaTest, DisablingAnyTouchAreaDuringAPressEndsIt) {
    // This area has no Image for the pointer to hit, so the press at the centre goes to the
    // full-screen area beneath it.
    auto* other = AddUiObject("OtherArea", {10, 10})->AddComponent<TouchArea>();
    PressLog log;
    // With no press in progress, disabling an area must not raise a stray up event.
    other->SetEnabled(false);
    EXPECT_EQ(log.text, "");

    other->SetEnabled(true);
    Press(0, CENTRE);
    other->SetEnabled(false);
    // One down from the press and one up from the disabling, though the finger is never lifted.
    EXPECT_EQ(log.text, "DU");
    EXPECT_FALSE(TouchArea::IsInputDown());
}

}  // namespace
}  // namespace ZRGameplay
