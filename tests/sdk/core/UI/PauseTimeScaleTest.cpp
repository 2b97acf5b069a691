/*
 * Checks that pauses are counted across objects: time stands still while at least one
 * PauseTimeScale lives and runs again when the last one goes.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "sdk/core/UI/PauseTimeScale.h"
#include "tests/support/EngineTest.h"

namespace {

using ZRCore::UI::PauseTimeScale;

class PauseTimeScaleTest : public zrtest::EngineTest {};

TEST_F(PauseTimeScaleTest, TimeResumesOnlyWhenTheLastPauseIsDestroyed) {
    engine::GameObject* first = engine::GameObject::Create("First");
    engine::GameObject* second = engine::GameObject::Create("Second");
    first->AddComponent<PauseTimeScale>();
    second->AddComponent<PauseTimeScale>();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(PauseTimeScale::PauseCount(), 2);

    engine::Object::Destroy(first);
    // A frame runs after each Destroy so the destruction has taken effect before the scale is
    // read; one pause is still left here.
    RunFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    engine::Object::Destroy(second);
    RunFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(PauseTimeScale::PauseCount(), 0);
}

}  // namespace
