/*
 * Checks that resource amounts are kept in the player preferences, need registration before use,
 * and are counted up on screen by a widget. Changes reach listeners through one event that carries
 * the id and the new value. The fixture restarts the engine with longer frames, so that one frame
 * is one counting step of the widget.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Extensions/PlayerPrefsExtension.h"
#include "kit/Resources/ResourcesManager.h"
#include "kit/Resources/ResourcesWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/Engine.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"

namespace ZRGameplay {
namespace {

class ResourcesTest : public zrtest::SaveDataFixture {
protected:
    static constexpr float BEAT = 0.25f;

    // The base set-up runs first; the engine is then started anew because the frame length is
    // given at the start.
    void SetUp() override {
        SaveDataFixture::SetUp();
        // Frames of one counting beat each.
        engine::Engine::Stop();
        engine::EngineOptions options;
        options.frameSeconds = BEAT;
        engine::Engine::Start(options);
    }

    static ResourcesManager& Resources() { return *ResourcesManager::Instance(); }
};

// The stored 12 is announced on registering, 12 + 3 gives 15, the refused cost of 16 announces
// nothing, and paying 15 leaves 0. The last value does not fit in 32 bits, so the event and the
// storage must both keep 64.
TEST_F(ResourcesTest, AmountsAreStoredAndAPurchaseNeedsTheWholeCost) {
    PlayerPrefsExtension::SetLong("Resource_wood", 12);
    std::vector<std::int64_t> announced;
    const auto subscription = ResourcesManager::ResourceValueChanged().Subscribe(
        [&](const std::string&, std::int64_t value) { announced.push_back(value); });
    Resources().RegisterResource("wood");
    Resources().Add("wood", 3);
    EXPECT_FALSE(Resources().Purchase("wood", 16));
    EXPECT_TRUE(Resources().CanAfford("wood", 15));
    EXPECT_TRUE(Resources().Purchase("wood", 15));
    Resources().OverrideValue("wood", 5'000'000'000);
    EXPECT_EQ(announced, (std::vector<std::int64_t>{12, 15, 0, 5'000'000'000}));
    EXPECT_EQ(PlayerPrefsExtension::GetLong("Resource_wood", -1), 5'000'000'000);
}

// Purchase, Add and GetResource each log the error, which makes three. Even a cost of 0 is
// refused.
TEST_F(ResourcesTest, AnUnregisteredIdIsAnErrorThatChangesNothing) {
    EXPECT_FALSE(Resources().Purchase("gems", 0));
    Resources().Add("gems", 5);
    EXPECT_EQ(Resources().GetResource("gems"), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Resource_gems"));
    Resources().RegisterResource("gems");
    Resources().RegisterResource("gems");
    EXPECT_EQ(m_sdkLog.Count("'gems' was never registered"), 3);
    EXPECT_EQ(m_sdkLog.Count("'gems' is already registered"), 1);
}

TEST_F(ResourcesTest, TheWidgetCountsTowardEachNewAmount) {
    Resources().RegisterResource("wood");
    Resources().RegisterResource("stone");
    engine::GameObject* object = engine::GameObject::Create("Wood");
    // Kept inactive during set-up, so that the widget becomes active with its text, id and affixes
    // in place.
    object->SetActive(false);
    auto* text = object->AddComponent<engine::ui::Text>();
    auto* widget = object->AddComponent<ResourcesWidget>();
    widget->SetCurrentValueText(text);
    widget->SetResource("wood");
    widget->SetAffixes("x", " wood");
    widget->SetAnimation(4, BEAT);
    object->SetActive(true);
    EXPECT_EQ(text->text(), "x0 wood");

    Resources().Add("stone", 50);
    Resources().Add("wood", 10);
    std::vector<std::string> shown;
    for (int beat = 0; beat < 9; ++beat) {
        RunFrames(1);
        shown.push_back(text->text());
    }
    // Each step adds a quarter of what is left, rounded down but at least 1: 10 / 4 gives 2, 8 / 4
    // gives 2, 6 / 4 gives 1, and so on up to 10, where it stays. The 50 stone have no effect.
    EXPECT_EQ(shown, (std::vector<std::string>{"x2 wood", "x4 wood", "x5 wood", "x6 wood", "x7 wood", "x8 wood",
                                               "x9 wood", "x10 wood", "x10 wood"}));
    // The first step is 1,000,000 / 4 = 250,000 on top of the 10 already shown.
    Resources().Add("wood", 1'000'000);
    RunFrames(1);
    EXPECT_EQ(text->text(), "x250,010 wood");
}

}  // namespace
}  // namespace ZRGameplay
