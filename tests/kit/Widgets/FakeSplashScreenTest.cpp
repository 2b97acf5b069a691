// The placeholder splash: opaque with the localised loading text until the level is generated.

#include <gtest/gtest.h>

#include "kit/Widgets/FakeSplashScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Umbrella.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/services/Localisation/TextManager.h"
#include "tests/support/EngineTest.h"

namespace {

using ZRGameCore::Events::GameCoreEvents;
using ZRGameplay::FakeSplashScreen;

class FakeSplashScreenTest : public zrtest::EngineTest {
protected:
    // The text manager is initialised before the umbrella receives it, so the splash finds it
    // ready when it looks up its text.
    void SetUp() override {
        EngineTest::SetUp();
        ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
        m_textManager.Initialise();
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_textManager);
    }

    // A member because the umbrella is given its address; a local in SetUp would be gone before
    // the test body ran.
    ZRLocalisation::Localisation::TextManager m_textManager;
};

TEST_F(FakeSplashScreenTest, ShowsTheLoadingTextUntilTheLevelIsGenerated) {
    // The group starts at alpha 0, so the 1 read straight after Instantiate, before any frame,
    // must have been set by the splash as it woke.
    const auto splashTemplate = engine::TemplateRegistry::Register("Tests/Splash", [](engine::GameObject& root) {
        auto* group = root.AddComponent<engine::ui::CanvasGroup>();
        group->SetAlpha(0.0f);
        auto* splash = root.AddComponent<FakeSplashScreen>();
        splash->SetCanvasGroup(group);
        splash->SetLoadingText(root.AddComponent<engine::ui::Text>());
    });
    engine::GameObject* splash = engine::Object::Instantiate(splashTemplate);
    // Turns false once the object is destroyed, whereas the raw pointer would dangle.
    const engine::Ref<engine::GameObject> alive(splash);
    EXPECT_FLOAT_EQ(splash->GetComponent<engine::ui::CanvasGroup>()->alpha(), 1.0f);
    RunFrames(1);
    EXPECT_EQ(splash->GetComponent<engine::ui::Text>()->text(), "Loading...");

    GameCoreEvents::SendLevelGeneratedEvent();
    RunFrames(1);
    EXPECT_FALSE(alive);
    // The event outlives the splash, so a subscription left behind would call into a destroyed
    // object.
    EXPECT_FALSE(GameCoreEvents::LevelGeneratedEvent().HasSubscribers());
}

}  // namespace
