// The keyboard turns the light about its own axes while a key is held, and F1 puts it back.

#include "game/presentation/SunControl.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector3;

class SunControlTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_sun = engine::GameObject::Create("Sun")->transform();
        m_sun->gameObject()->AddComponent<SunControl>();
    }

    // Holds the key for a second.
    static void Hold(KeyCode key) {
        // The frame after the release lets the key-up be processed before the next case presses
        // another key; otherwise two keys could turn the light at once.
        Input::PressKey(key);
        RunFor(1.0f);
        Input::ReleaseKey(key);
        RunFrames(1);
    }

    engine::Transform* m_sun = nullptr;
};

TEST_F(SunControlTest, EachPairOfKeysTurnsTheLightBothWaysAboutOneOfItsAxes) {
    struct Case {
        KeyCode key;
        Vector3 turn;  // degrees after a second
    };
    const std::vector<Case> cases{
        {KeyCode::F2, {5, 0, 0}}, {KeyCode::F3, {-5, 0, 0}}, {KeyCode::F4, {0, 5, 0}},
        {KeyCode::F5, {0, -5, 0}}, {KeyCode::F6, {0, 0, 5}}, {KeyCode::F7, {0, 0, -5}},
    };
    for (const Case& c : cases) {
        // Each case starts from no rotation, since the turns would otherwise add up from case to
        // case.
        m_sun->SetRotation(engine::QuaternionMath::Identity());
        Hold(c.key);
        const auto expected = engine::QuaternionMath::Euler(c.turn.x, c.turn.y, c.turn.z);
        // Angle gives the size of the difference in degrees. The right turn may be off by a
        // frame's worth of movement, while a turn the wrong way would be 10 degrees off.
        EXPECT_LT(engine::QuaternionMath::Angle(m_sun->rotation(), expected), 0.2f) << static_cast<int>(c.key);
    }
}

TEST_F(SunControlTest, F1PutsTheRotationBackToNone) {
    m_sun->SetRotation(engine::QuaternionMath::Euler(30, 40, 50));
    Input::PressKey(KeyCode::F1);
    // One frame is enough: F1 resets the rotation at once instead of turning it back gradually.
    RunFrames(1);
    EXPECT_EQ(engine::QuaternionMath::Angle(m_sun->rotation(), engine::QuaternionMath::Identity()), 0.0f);
}

}  // namespace
