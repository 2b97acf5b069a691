#include "kit/Controls/VirtualJoystick.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/kit/Controls/TouchScene.h"

namespace ZRGameplay {
namespace {

class VirtualJoystickTest : public TouchScene {
protected:
    // A joystick with the defaults (size 0.2, dead zone 0.05, factor 1) that finds its driven
    // object on its own object when it starts.
    void AddJoystick() {
        auto* object = engine::GameObject::Create("Joystick");
        m_driven = object->AddComponent<ControlRecorder>();
        m_joystick = object->AddComponent<VirtualJoystick>();
        RunFrames(1);
    }

    VirtualJoystick* m_joystick = nullptr;
    ControlRecorder* m_driven = nullptr;
};

struct Step {
    engine::Vector2 finger;
    std::optional<engine::Vector2> stick;  // what this frame reports, if anything
};
struct StickCase {
    const char* name;
    bool followInput;
    bool deadZoneOnlyOnFirstDrag;
    std::vector<Step> steps;
};

class VirtualJoystickStickTest : public VirtualJoystickTest, public ::testing::WithParamInterface<StickCase> {};

// On a 1000-pixel-wide screen, from a press at the centre (500, 1000).
TEST_P(VirtualJoystickStickTest, FingerOffsetsBecomeStickVectors) {
    AddJoystick();
    m_joystick->SetFollowInput(GetParam().followInput);
    m_joystick->SetDeadZoneOnlyOnFirstDrag(GetParam().deadZoneOnlyOnFirstDrag);
    Press(0, CENTRE);
    for (const Step& step : GetParam().steps) {
        m_driven->changes.clear();
        Move(0, step.finger);
        const std::string at = "finger at " + std::to_string(step.finger.x) + ", " + std::to_string(step.finger.y);
        ASSERT_EQ(m_driven->changes.size(), step.stick ? 1u : 0u) << at;
        if (!step.stick) continue;
        EXPECT_NEAR(m_driven->changes.front().x, step.stick->x, 1e-5f) << at;
        EXPECT_NEAR(m_driven->changes.front().y, step.stick->y, 1e-5f) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, VirtualJoystickStickTest,
                         ::testing::Values(
                             // 40 pixels lie in the dead zone; once past it, it no longer applies; 300 pixels clamp at
                             // the rim, and the origin stays where the press began.
                             StickCase{"Defaults",
                                       false,
                                       true,
                                       {{{540, 1000}, {}},
                                        {{600, 1000}, engine::Vector2{0.5f, 0}},
                                        {{540, 1000}, engine::Vector2{0.2f, 0}},
                                        {{800, 1000}, engine::Vector2{1, 0}},
                                        {{650, 1000}, engine::Vector2{0.75f, 0}}}},
                             // Clamped at 300 pixels, the origin is dragged to 600, so 650 is only 50 pixels from it.
                             StickCase{"FollowInput",
                                       true,
                                       true,
                                       {{{600, 1000}, engine::Vector2{0.5f, 0}},
                                        {{800, 1000}, engine::Vector2{1, 0}},
                                        {{650, 1000}, engine::Vector2{0.25f, 0}}}},
                             StickCase{"DeadZoneEveryTime",
                                       false,
                                       false,
                                       {{{600, 1000}, engine::Vector2{0.5f, 0}},
                                        {{540, 1000}, engine::Vector2{0, 0}},
                                        {{530, 1000}, engine::Vector2{0, 0}}}},
                             // 300 right and 400 up: length 0.5 clamps to the rim along the same direction.
                             StickCase{
                                 "ClampKeepsTheDirection", false, true, {{{800, 1400}, engine::Vector2{0.6f, 0.8f}}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VirtualJoystickTest, VisualsShowTheOriginAndTheHandleDuringAPress) {
    AddJoystick();
    engine::GameObject* base = AddUiObject("Base", {200, 200});
    engine::GameObject* handle = AddUiObject("Handle", {80, 80});
    const auto canvasX = [](const engine::GameObject* visual) {
        return visual->GetComponent<engine::ui::RectTransform>()->anchoredPosition().x;
    };
    m_joystick->SetFollowInput(true);
    Press(0, CENTRE);
    m_joystick->RegisterUIVisuals(base, handle, m_canvas);  // placed at once during a press
    EXPECT_FLOAT_EQ(canvasX(base), 0.0f);

    Move(0, {800, 1000});
    EXPECT_FLOAT_EQ(canvasX(base), 100.0f);  // the origin followed to 600
    EXPECT_FLOAT_EQ(canvasX(handle), 300.0f);
    EXPECT_TRUE(base->activeSelf());

    Release(0);
    EXPECT_FALSE(base->activeSelf());
    EXPECT_FALSE(handle->activeSelf());
}

TEST_F(VirtualJoystickTest, APressInProgressIsJoinedAtStartAndEndedByDisabling) {
    Press(0, CENTRE);
    AddJoystick();
    EXPECT_EQ(m_driven->starts, 1);

    m_joystick->SetEnabled(false);
    EXPECT_EQ(m_driven->stops, 1);
    Move(0, {800, 1000});
    Release(0);
    EXPECT_TRUE(m_driven->changes.empty());
    EXPECT_EQ(m_driven->stops, 1);
}

TEST_F(VirtualJoystickTest, InputTurnedOffEndsThePressAndIgnoresLaterOnes) {
    AddJoystick();
    Press(0, CENTRE);
    m_joystick->ToggleInputEnabled(false);
    EXPECT_EQ(m_driven->stops, 1);

    Release(0);
    Press(0, CENTRE);
    Move(0, {800, 1000});
    EXPECT_EQ(m_driven->starts, 1);
    EXPECT_TRUE(m_driven->changes.empty());
}

TEST_F(VirtualJoystickTest, AFollowDistanceOfZeroIsRefused) {
    AddJoystick();
    m_joystick->UpdateFollowDistance(0.0f);
    EXPECT_TRUE(m_log.Contains("must be above 0"));
    Press(0, CENTRE);
    Move(0, {600, 1000});
    ASSERT_EQ(m_driven->changes.size(), 1u);
    EXPECT_NEAR(m_driven->changes.front().x, 0.5f, 1e-5f);  // still the default size
}

}  // namespace
}  // namespace ZRGameplay
