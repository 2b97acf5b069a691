/*
 * Checks that a splash screen holds up loading from StartSplash until its logo fade ends, and lets
 * go once. The fixture publishes a loading manager and shows the splash as a pop-up; each test
 * then starts the fade and ends it by time, by destruction or by stopping the engine. The loading
 * manager's log lines are the evidence.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/UI/SplashScreenUI.h"
#include "sdk/core/Umbrella.h"
#include "tests/sdk/core/UI/CoreUITestBase.h"

namespace ZRCore::UI {
namespace {

constexpr const char* UNREGISTERED = "Unregistering object 'SplashScreenUI'";

class SplashScreenUITest : public zrtest::CoreUITestBase {
protected:
    void SetUp() override {
        engine::Engine::AddStartupHook(&Utils::ActionsDispatcher::Initialize);
        CoreUITestBase::SetUp();
        // The loading manager is published before any splash starts, because StartSplash registers
        // with it.
        Umbrella::InitialiseLoading(&m_loading);
        const auto splashTemplate = engine::TemplateRegistry::Register("Tests/Splash", [](engine::GameObject& root) {
            auto* splash = root.AddComponent<SplashScreenUI>();
            splash->SetLogo(root.AddComponent<engine::ui::Image>());
            // With a straight curve from 0 to 1 the logo's alpha equals the elapsed share of the
            // fade, so 0.5 s of a 1 s fade gives 0.5.
            splash->SetCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        });
        m_splash = PopUpBase::ShowPopup<SplashScreenUI>(splashTemplate);
    }

    [[nodiscard]] float LogoAlpha() const { return m_splash->GetComponent<engine::ui::Image>()->color().a; }

    Loading::LoadingManager m_loading;
    SplashScreenUI* m_splash = nullptr;
};

TEST_F(SplashScreenUITest, TheLogoFollowsTheCurveThenTheSplashReleasesLoadingAndCloses) {
    ASSERT_NE(m_splash, nullptr);
    m_splash->StartSplash(1.0f);
    EXPECT_TRUE(m_sdkLog.Contains(
        "Registering object: 'SplashScreenUI', weight '0', waitUntilUnregistered True, showLoadingUntilUnregistered: "
        "False"));
    EXPECT_FLOAT_EQ(LogoAlpha(), 0.0f);

    RunFor(0.5f);
    EXPECT_NEAR(LogoAlpha(), 0.5f, 0.05f);
    EXPECT_FALSE(m_sdkLog.Contains(UNREGISTERED));

    // Brings the total to 1.1 s, just past the 1 s fade.
    RunFor(0.6f);
    EXPECT_EQ(m_sdkLog.Count(UNREGISTERED), 1);
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

TEST_F(SplashScreenUITest, ASplashDestroyedBeforeItsFadeEndsReleasesLoadingOnce) {
    ASSERT_NE(m_splash, nullptr);
    m_splash->StartSplash(1.0f);
    RunFor(0.2f);
    engine::Object::Destroy(m_splash->gameObject());
    // Runs to 1.2 s in all, beyond the planned end of the fade, so a release still pending from it
    // would show up as a second one.
    RunFor(1.0f);
    EXPECT_EQ(m_sdkLog.Count(UNREGISTERED), 1);
    EXPECT_FALSE(m_sdkLog.Contains("Trying to unregister"));
}

// Quitting destroys every object; a release then would complete the loading in teardown.
TEST_F(SplashScreenUITest, AQuitDuringTheFadeReleasesNothing) {
    ASSERT_NE(m_splash, nullptr);
    m_splash->StartSplash(1.0f);
    RunFor(0.2f);
    engine::Engine::Stop();
    EXPECT_FALSE(m_sdkLog.Contains(UNREGISTERED));
}

}  // namespace
}  // namespace ZRCore::UI
