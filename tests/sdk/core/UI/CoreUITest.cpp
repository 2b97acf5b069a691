/*
 * Shows the core pop-ups through CoreUI and its delegate, then checks them as a player would meet
 * them, by visible texts and button clicks. The delegate supplies the canvases and the pop-up
 * templates, and CoreUI does nothing when a template or the delegate itself is absent. Templates
 * have to be registered before they can be loaded by name, which the fixture does first.
 */
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/UI/CorePopUpTemplates.h"
#include "sdk/core/UI/CoreUI.h"
#include "sdk/core/UI/PopUpForceConnection.h"
#include "sdk/core/UI/PopUpInfo.h"
#include "sdk/core/UI/PopupForceUpgrade.h"
#include "tests/sdk/core/UI/CoreUITestBase.h"
#include "tests/support/UrlsOpened.h"

namespace {

using ZRCore::UI::CorePopUpTemplates;
using ZRCore::UI::CoreUI;
using ZRCore::UI::PopUpBase;
using ZRCore::UI::PopUpInfo;

class CoreUITest : public zrtest::CoreUITestBase {
protected:
    void SetUp() override {
        CoreUITestBase::SetUp();
        CorePopUpTemplates::Register();
        // Only the info template is given to the delegate. Tests of the upgrade pop-up set theirs
        // themselves, so that its absence can be tested too.
        m_interface->SetInfoPopUp(engine::Resources::Load<engine::Template>(CorePopUpTemplates::INFO_POPUP));
    }

    // Looks for a label with exactly this text among those visible now; part of a longer text does
    // not count.
    [[nodiscard]] static bool Shows(const std::string& text) {
        for (const auto& visible : engine::ui::Inspector::VisibleTexts())
            if (visible.text == text) return true;
        return false;
    }
};

// An empty override text counts as no override, so the pop-up keeps its own body and is never
// shown blank.
struct InfoCase {
    const char* name;
    std::optional<std::string> overrideBodyText;
    const char* body;
};

void PrintTo(const InfoCase& c, std::ostream* out) { *out << c.name; }

class CoreUIInfoTest : public CoreUITest, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(CoreUIInfoTest, ShowsTheInfoPopUpWithItsOwnOrTheGivenBodyText) {
    m_coreUI.ShowInfoPopUp(nullptr, GetParam().overrideBodyText);
    ASSERT_EQ(PopUpBase::NumPopupsActive(), 1);
    RunFrames(1);
    EXPECT_TRUE(Shows(GetParam().body));
    EXPECT_TRUE(Shows("Generic.GameName")) << "before localisation has started a label shows its key";
}

INSTANTIATE_TEST_SUITE_P(BodyTexts, CoreUIInfoTest,
                         ::testing::Values(InfoCase{"NoOverride", std::nullopt, "PopupNoConnection.NoConnection"},
                                           InfoCase{"EmptyOverride", std::string(), "PopupNoConnection.NoConnection"},
                                           InfoCase{"Override", std::string("Try again later"), "Try again later"}),
                         [](const ::testing::TestParamInfo<InfoCase>& info) { return std::string(info.param.name); });

TEST_F(CoreUITest, TheInfoPopUpClosesFromItsButtonAfterItsOutro) {
    int closed = 0;
    m_coreUI.ShowInfoPopUp([&closed] { ++closed; }, std::nullopt);
    // Lets the pop-up finish opening before its button is pressed.
    RunFor(0.5f);

    ASSERT_TRUE(engine::ui::Inspector::Click("PopupNoConnection.Okay"));
    RunFrames(1);
    EXPECT_EQ(closed, 0) << "the outro plays first";
    // The button goes dead while the outro plays, so a second click cannot close the pop-up again.
    EXPECT_FALSE(engine::ui::Inspector::Buttons().front().interactable);
    RunFor(0.5f);
    // After the outro the callback has come once, the count of active pop-ups is back at 0 and the
    // object has left the canvas.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_EQ(m_coreCanvas->transform()->childCount(), 0);
}

TEST_F(CoreUITest, ShowsTheForceUpgradePopUpOnlyWithItsTemplate) {
    m_coreUI.ShowForceUpgradePopup();
    // Without a template the request is passed over; the same call succeeds below once the
    // delegate has one.
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);

    m_interface->SetForceUpgradePopUp(
        engine::Resources::Load<engine::Template>(CorePopUpTemplates::FORCE_UPGRADE_POPUP));
    m_coreUI.ShowForceUpgradePopup();
    EXPECT_NE(engine::Object::FindObjectOfType<ZRCore::UI::PopupForceUpgrade>(), nullptr);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
}

TEST_F(CoreUITest, TheUpgradeButtonOpensNothingWithoutCoreSettings) {
    // Created before the click so that any link opened by it would be recorded.
    const zrtest::UrlsOpened opened;
    m_interface->SetForceUpgradePopUp(
        engine::Resources::Load<engine::Template>(CorePopUpTemplates::FORCE_UPGRADE_POPUP));
    m_coreUI.ShowForceUpgradePopup();
    RunFrames(1);
    ASSERT_TRUE(engine::ui::Inspector::Click("ForceUpgrade.Button"));
    EXPECT_TRUE(opened.Urls().empty());
}

TEST_F(CoreUITest, TheForceConnectionTemplateMakesItsPopUp) {
    // Made straight from the template name, without going through CoreUI or the delegate.
    auto* popUp = PopUpBase::ShowPopup<ZRCore::UI::PopUpForceConnection>(CorePopUpTemplates::FORCE_CONNECTION_POPUP);
    ASSERT_NE(popUp, nullptr);
    // The hardware back button must not dismiss this pop-up, or the player could get past it
    // without a connection.
    EXPECT_FALSE(popUp->AllowHardBackButtonPress());
}

TEST_F(CoreUITest, HandsOutTheDelegatesCanvases) {
    EXPECT_EQ(m_coreUI.GetCoreCanvas(), m_coreCanvas);
    EXPECT_EQ(m_coreUI.GetGameplayCanvas(), nullptr);

    int canvasSet = 0;
    // Subscribed before the canvas is set, because the event is raised within that call. The
    // returned value is kept so that the subscription lasts to the end of the test.
    const auto onSet = ZRCore::Events::CoreEvents::OnGameplayCanvasSet().Subscribe([&canvasSet] { ++canvasSet; });
    auto* gameplay = engine::GameObject::Create("GameplayCanvas")->AddComponent<engine::ui::Canvas>();
    m_coreUI.SetGameplayCanvas(gameplay);

    EXPECT_EQ(m_coreUI.GetGameplayCanvas(), gameplay);
    EXPECT_EQ(canvasSet, 1);
    EXPECT_TRUE(m_sdkLog.Contains("Gameplay canvas has been set"));
}

TEST_F(CoreUITest, DoesNothingWithoutALivingDelegate) {
    // Never given a delegate, so each call has to pass over quietly and the canvas getter answers
    // null.
    CoreUI withoutDelegate;
    withoutDelegate.ShowInfoPopUp(nullptr, std::nullopt);
    withoutDelegate.SetGameplayCanvas(m_coreCanvas);
    EXPECT_EQ(withoutDelegate.GetCoreCanvas(), nullptr);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);

    // CoreUI still refers to the delegate after this, so it has to check on each call that the
    // object is alive and not only that one was once set. The frame lets the destruction take
    // effect.
    engine::Object::Destroy(m_interface);
    RunFrames(1);
    EXPECT_EQ(m_coreUI.GetCoreCanvas(), nullptr);
    m_coreUI.ShowInfoPopUp(nullptr, std::nullopt);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

}  // namespace
