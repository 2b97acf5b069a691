// The memory overlay: one label per count from the top left and a last total, buttons to read the
// counts again, and the escape key quits.

#include <string>

#include <gtest/gtest.h>

#include "game/debug/meminfo.h"
#include "game/debug/test.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace {

class MemoryOverlayTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* canvas = engine::GameObject::Create("DebugCanvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* overlay = engine::GameObject::Create("MemoryOverlay");
        overlay->transform()->SetParent(canvas->transform(), false);
        overlay->AddComponent<engine::ui::RectTransform>();
        m_overlay = overlay->AddComponent<test>();
        RunFrames(1);
    }

    static std::string Label(int index) {
        return engine::GameObject::Find("DebugCanvas/MemoryOverlay/MemInfoLabel" + std::to_string(index))
            ->GetComponent<engine::ui::Text>()
            ->text();
    }

    test* m_overlay = nullptr;
};

TEST_F(MemoryOverlayTest, ShowsEachCountAndTheTotalFreeAndReadsThemAgainOnRequest) {
    ASSERT_TRUE(meminfo::getMemInfo(std::string("MemFree: 2048 kB\nCached: 3072 kB\nActive: 1024 kB\n")));
    RunFrames(1);
    EXPECT_EQ(Label(1), "memfree:\t\t<color=cyan>2</color>");
    EXPECT_EQ(Label(3), "active:\t\t<color=cyan>1</color>");
    EXPECT_EQ(Label(5), "memcache:\t\t<color=cyan>3</color>");
    EXPECT_EQ(Label(test::LABEL_COUNT - 1), "Total Free:\t\t<color=lime>5</color>");

    // The device's own counts replace the ones set above.
    ASSERT_TRUE(engine::ui::Inspector::Click(test::GET_MEMINFO_BUTTON));
    RunFrames(1);
    EXPECT_EQ(Label(0), "memtotal:\t\t<color=cyan>" + std::to_string(meminfo::minf.memtotal) + "</color>");
    EXPECT_GT(meminfo::minf.memtotal, 0);
}

TEST_F(MemoryOverlayTest, OnAPhoneItUsesTheMobileFontSize) {
    ASSERT_EQ(engine::Application::platform(), engine::RuntimePlatform::Android);
    EXPECT_TRUE(m_overlay->IsMobile());
    EXPECT_EQ(engine::GameObject::Find("DebugCanvas/MemoryOverlay/MemInfoLabel0")
                  ->GetComponent<engine::ui::Text>()
                  ->fontSize(),
              test::MOBILE_FONT_SIZE);
}

TEST_F(MemoryOverlayTest, TheEscapeKeyQuits) {
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    engine::Input::PressKey(engine::KeyCode::Escape);
    RunFrames(1);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

}  // namespace
