// The cursor stays hidden every frame the component is active, and shows again once it is not.

#include <gtest/gtest.h>

#include "kit/Widgets/HideCursor.h"
#include "platform/engine/Cursor.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

class HideCursorTest : public zrtest::EngineTest {
protected:
    // Cursor visibility is global, so it is restored even when a check fails, before the engine
    // fixture is torn down.
    void TearDown() override {
        engine::Cursor::SetVisible(true);
        EngineTest::TearDown();
    }
};

TEST_F(HideCursorTest, HidesTheCursorEveryFrameWhileActive) {
    engine::Cursor::SetVisible(true);
    engine::GameObject* object = engine::GameObject::Create("Hider");
    object->AddComponent<ZRGameplay::HideCursor>();
    RunFrames(1);
    EXPECT_FALSE(engine::Cursor::visible());
    // Shown again by hand, so the next check passes only if the component hides the cursor on each
    // frame and not just once.
    engine::Cursor::SetVisible(true);
    RunFrames(1);
    EXPECT_FALSE(engine::Cursor::visible()) << "hidden again on the next frame";
    // The component does not show the cursor itself when deactivated here; it merely stops hiding
    // it, so the line below has to.
    object->SetActive(false);
    engine::Cursor::SetVisible(true);
    RunFrames(1);
    EXPECT_TRUE(engine::Cursor::visible());
}

}  // namespace
