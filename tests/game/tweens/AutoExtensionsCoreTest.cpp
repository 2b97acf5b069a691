/*
 * Runs value and scale tweens on the engine's frames and checks the values they deliver and the
 * single run of their finish callback.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/tweens/AutoExtensionsCore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace {

class AutoExtensionsCoreTest : public zrtest::EngineTest {};

TEST_F(AutoExtensionsCoreTest, ALerpReportsRisingValuesEndingExactlyAtItsEndThenFinishesOnce) {
    std::vector<float> values;
    int finished = 0;
    AutoExtensionsCore::AutoLerpTo(
        0.0f, 100.0f, 1.0f, [&values](float value) { values.push_back(value); }, [&finished] { ++finished; });
    RunFor(0.5f);
    EXPECT_EQ(finished, 0);
    // This passes the end of the one-second lerp by half a second, so an overshoot or a second
    // finish would show below.
    RunFor(1.0f);

    ASSERT_GT(values.size(), 10U);
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
    EXPECT_EQ(values.back(), 100.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(AutoExtensionsCoreTest, ATweenOutlivesTheObjectThatStartedIt) {
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    int finished = 0;
    AutoExtensionsCore::AutoScaleTo(bar->transform(), engine::Vector3(0.0f), engine::Vector3(2.0f), 0.5f, {}, {},
                                    [&finished] { ++finished; });
    // The tween was given the bar and not the screen, so destroying the screen must neither stop
    // the scaling nor drop the finish callback.
    engine::Object::Destroy(screen);
    RunFor(1.0f);

    EXPECT_EQ(finished, 1);
    EXPECT_EQ(bar->transform()->localScale(), engine::Vector3(2.0f));
}

}  // namespace
