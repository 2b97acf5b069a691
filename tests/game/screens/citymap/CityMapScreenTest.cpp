// The city map screen through the UI inspector, the start screen's city-map button (visibility,
// hint, badge, and as the start screen holds it) and the accelerator widget.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/save/BucketGameplay.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/citymap/CityMapButton.h"
#include "game/screens/citymap/CityMapScreen.h"
#include "game/screens/citymap/CityMapScreenTemplate.h"
#include "game/screens/citymap/CopCarDriveUI.h"
#include "game/screens/popups/PopUpFadeTransitionTemplates.h"
#include "game/screens/start/StartScreenTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "tests/game/modes/citymap/CityMapFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RunUntil.h"

namespace {

// Adds the map screen's template to the map fixture, along with two counters fed by gameplay
// events: how often the map was left and how often the money counter's position was reported.
class CityMapScreenTest : public zrtest::CityMapFixture {
protected:
    void SetUp() override {
        CityMapFixture::SetUp();
        CityMapScreenTemplate::Register();
        m_leaving = GameplayEvents::LeavingCityMap().Subscribe([this] { ++m_left; });
        m_money = GameplayEvents::MoneyUIPosition().Subscribe([this](engine::Vector3) { ++m_moneyReported; });
    }

    // The path of the screen's exit button, or empty.
    static std::string ExitButton() {
        // Matching the end of the path keeps the tests independent of the canvas and clone names
        // above the button. The first match wins, and callers must check for an empty result
        // before clicking.
        for (const auto& button : engine::ui::Inspector::Buttons())
            if (button.path.ends_with("/ExitButton")) return button.path;
        return {};
    }

    int m_left = 0;
    int m_moneyReported = 0;
    // The handlers write to the counters through this. Members are destroyed in reverse order, so
    // the subscriptions, declared last, go before the counters they feed.
    ZRCore::Subscription m_leaving;
    ZRCore::Subscription m_money;
};

TEST_F(CityMapScreenTest, ItsExitLeavesTheMapOnceAfterTheInterstitial) {
    ASSERT_NE(OpenMap(), nullptr);
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::CITY_MAP_SCREEN);
    RunFrames(3);
    EXPECT_EQ(m_moneyReported, 1) << "the counter's place, two frames after the start";
    const std::string exit = ExitButton();
    ASSERT_FALSE(exit.empty()) << engine::ui::Inspector::Describe();
    ASSERT_TRUE(engine::ui::Inspector::Click(exit));
    // The second click lands while the interstitial is still open. It must neither ask for another
    // ad nor make the map be left twice, which the single request and the final count of 1 check.
    ASSERT_TRUE(engine::ui::Inspector::Click(exit));
    EXPECT_EQ(m_ads->requests, (std::vector<std::string>{std::string(AdLocations::INT_META_EXIT)}));
    // The exit has only asked for the ad so far; leaving waits until the ad has finished.
    EXPECT_EQ(m_left, 0);
    m_ads->FinishAll();
    EXPECT_EQ(m_left, 1);
    RunFor(3.0f);
    EXPECT_FALSE(m_levels->IsRegistered(MinigameType::CITY_MAP)) << "the reset cleaned the map away";
}

// The first four fields are inputs to the visibility rule, and the last is the expected answer.
struct VisibilityCase {
    const char* name;
    bool button;
    bool integration;
    bool story;
    int levelIndex;
    bool visible;
};

class CityMapButtonVisibilityTest : public testing::TestWithParam<VisibilityCase> {};

TEST_P(CityMapButtonVisibilityTest, ShowsFromItsLevelUnlessTheMapOpensByItself) {
    const VisibilityCase& c = GetParam();
    // The final argument is the level the button appears from, counted from one, while levelIndex
    // counts from zero. Index 1 is therefore level 2 and shows the button; index 0 is level 1 and
    // does not.
    EXPECT_EQ(CityMapButton::IsVisible(c.button, c.integration, c.story, c.levelIndex, 2), c.visible);
}

// The cases that expect a hidden button because of a switch or a story level use index 5, well
// past the threshold, so the level cannot be what hides it.
INSTANTIATE_TEST_SUITE_P(Cases, CityMapButtonVisibilityTest,
                         testing::Values(VisibilityCase{"FromItsLevel", true, false, false, 1, true},
                                         VisibilityCase{"BeforeItsLevel", true, false, false, 0, false},
                                         VisibilityCase{"SwitchedOff", false, false, false, 5, false},
                                         VisibilityCase{"WithIntegrationNever", true, true, false, 5, false},
                                         VisibilityCase{"OnAStoryLevel", true, false, true, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 1 is due against a last level of 0, a gap of one, yet level 2 is not due against 1. The
// first hint is thus a case of its own, and a gap of two is needed after it: 3 against 1.
TEST(CityMapButtonHintTest, ShowsAtLevelOneThenEverySecondLevel) {
    int last = 0;
    std::vector<bool> shown;
    for (const int level : {1, 2, 3}) {
        shown.push_back(CityMapButton::IsHintDue(level, last));
        // The last level moves only when a hint was shown. Moving it at level 2 as well would
        // leave a gap of one at level 3 and lose that hint.
        if (shown.back()) last = level;
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(CityMapButton::IsHintDue(0, 0));
}

TEST(CityMapButtonBadgeTest, ShowsForTheNextTerritoryOrMoney) {
    // Player levels at which the three territories unlock. The badge call takes the index of the
    // last territory unlocked (-1 for none), the level index counted from zero, this list and the
    // money.
    const std::vector<int> unlocks{1, 4, 8};
    EXPECT_TRUE(CityMapButton::IsBadgeShown(-1, 0, unlocks, 0)) << "the first territory, from level 1";
    // The next territory is index 1, which needs level 4. Level index 2 is level 3, so it is one
    // short; index 3 in the following check just reaches it.
    EXPECT_FALSE(CityMapButton::IsBadgeShown(0, 2, unlocks, 0)) << "the next unlocks at player level 4";
    EXPECT_TRUE(CityMapButton::IsBadgeShown(0, 3, unlocks, 0));
    // After index 2 the list has no next entry, so even a high level shows nothing and money alone
    // decides, as the last check confirms with 5.
    EXPECT_FALSE(CityMapButton::IsBadgeShown(2, 20, unlocks, 0)) << "all unlocked and no money";
    EXPECT_TRUE(CityMapButton::IsBadgeShown(2, 20, unlocks, 5));
}

TEST_F(CityMapScreenTest, TheButtonsHintLiftsItAboveTheDarkeningAndStoresTheLevel) {
    MapSettings(R"({"cityMetagameButton": true, "cityMetagameTutorial": true, "buttonAppearsOnLevel": 2})");
    StartFlow();
    ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
    // Level index 1 is player level 2, which meets the "buttonAppearsOnLevel" of 2 set above.
    Progress().OverrideLevel(1);
    engine::GameObject* object = engine::GameObject::Create("CityMapButton");
    engine::GameObject* blackOut = engine::GameObject::Create("BlackOut");
    // Switched off before the component is added, so that the button first becomes active with its
    // parts already set.
    object->SetActive(false);
    auto* button = object->AddComponent<CityMapButton>();
    button->SetParts({.blackOut = blackOut});
    object->SetActive(true);
    // No frame runs between the activation and these checks: the hint, the darkening and the
    // stored level all come from the activation itself.
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(CityMapButton::FtueActive());
    EXPECT_TRUE(blackOut->activeSelf());
    // The default of -1 would show that nothing was stored. The stored value is the level index,
    // not the player level.
    EXPECT_EQ(BucketGameplay::GetMapFtueLastShown(-1), 1);
    ASSERT_NE(object->GetComponent<engine::ui::Canvas>(), nullptr);
    // With a canvas that overrides sorting, the button can be drawn above the darkening instead of
    // under it.
    EXPECT_TRUE(object->GetComponent<engine::ui::Canvas>()->overrideSorting());
}

// The button as the start screen holds it, over the game flow: its hint, the play tap under it
// and the way into the map and back.
class CityMapButtonOnTheStartScreenTest : public CityMapScreenTest {
protected:
    void SetUp() override {
        CityMapScreenTest::SetUp();
        m_assets.Write("Animators/PopUpFadeTransition.json", R"({"name": "Fade", "defaultState": "Idle", "states": [
            {"name": "Intro", "length": 0.25}, {"name": "Outro", "length": 0.25}, {"name": "Idle", "length": 0},
            {"name": "FadeIn", "length": 0.5}, {"name": "FadeOut", "length": 0.5}]})");
        PopUpFadeTransitionTemplates::Register();
        StartScreenTemplate::Register();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    }

    // Launches at the level index into the patrol and waits for the start screen to set itself up.
    void LaunchUntilStartScreen(int levelIndex) {
        // The level is set before the flow starts, so the start screen already finds it when
        // deciding on the button and hint.
        Progress().OverrideLevel(levelIndex);
        StartFlow();
        ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
        ASSERT_TRUE(RunUntilStartScreen());
    }
    // Returns the result of the wait instead of asserting, because gtest's ASSERT macros work only
    // in functions returning void. The two extra frames let the screen finish setting up once it
    // is current.
    [[nodiscard]] static bool RunUntilStartScreen() {
        const bool shown = zrtest::RunFramesUntil([] { return CurrentScreen() == "StartScreen(Clone)"; });
        RunFrames(2);
        return shown;
    }
    // The path is relative to the current screen. No screen, no such part and a part under an
    // inactive parent all give false, so a false answer alone does not prove that the part exists.
    [[nodiscard]] static bool Shown(const char* part) {
        const auto* screen = ZRUserInterface::ScreenManager::Instance()->GetCurrentScreen();
        const engine::Transform* found = screen ? screen->transform()->Find(part) : nullptr;
        return found && found->gameObject()->activeInHierarchy();
    }
    // The player's play tap in the middle of the screen.
    static void TapTheMiddle() {
        engine::Input::PressFinger(1, {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
        // A frame runs between press and release so that the finger is seen down before it is seen
        // up.
        RunFrames(1);
        engine::Input::ReleaseFinger(1);
        RunFrames(1);
    }
};

// The hint has two expectations because they can differ: hint is what is visible on the screen,
// hintActive is the button's own flag and whether the level was stored.
struct StartScreenCase {
    const char* name;
    const char* settings;
    int lastShown;  // "MAP_FTUE_LAST_SHOWN" before the start screen at level index 1
    bool button;
    bool hint;
    bool hintActive;
};

class CityMapButtonStartScreenCaseTest : public CityMapButtonOnTheStartScreenTest,
                                         public testing::WithParamInterface<StartScreenCase> {};

// Under the hint the play tap opens the map; without it the tap plays. A hint due while the button
// is hidden counts as shown but never darkens the screen.
TEST_P(CityMapButtonStartScreenCaseTest, TheHintShowsOnlyWithTheButtonAndTakesThePlayTap) {
    const StartScreenCase& c = GetParam();
    MapSettings(c.settings);
    // Both the settings and the last shown level are in place before the launch, since the start
    // screen decides on the hint while it sets itself up.
    BucketGameplay::SetMapFtueLastShown(c.lastShown);
    LaunchUntilStartScreen(1);
    EXPECT_EQ(Shown("CityMapButton"), c.button);
    EXPECT_EQ(Shown("CityMapButton/BlackOut"), c.hint);
    EXPECT_EQ(Shown("CityMapButton/Hand"), c.hint);
    EXPECT_EQ(CityMapButton::FtueActive(), c.hintActive);
    // An active hint stores level index 1; otherwise the earlier value must stay untouched.
    EXPECT_EQ(BucketGameplay::GetMapFtueLastShown(-1), c.hintActive ? 1 : c.lastShown);
    TapTheMiddle();
    // The same tap has one of two effects: with a visible hint the game must not start, without
    // one it must.
    EXPECT_EQ(m_game->GameStarted(), !c.hint);
    // Gives the map time to open before the current screen is read; without the hint the same wait
    // shows that no map follows.
    RunFor(1.5f);
    EXPECT_EQ(CurrentScreen() == "CityMapScreen(Clone)", c.hint) << CurrentScreen();
}

constexpr const char* BUTTON_AND_TUTORIAL = R"({"cityMetagameButton": true, "cityMetagameTutorial": true})";

// At level index 1 a last shown level of 0 makes the hint due and 1 does not. With the integration
// on, the button is hidden, so nothing darkens and the tap plays, yet the flag is set and the
// level stored. Empty settings switch everything off.
INSTANTIATE_TEST_SUITE_P(Cases, CityMapButtonStartScreenCaseTest,
                         testing::Values(StartScreenCase{"HintOverTheButton", BUTTON_AND_TUTORIAL, 0, true, true, true},
                                         StartScreenCase{"ButtonBetweenHints", BUTTON_AND_TUTORIAL, 1, true, false,
                                                         false},
                                         StartScreenCase{"HintDueUnderTheIntegration",
                                                         R"({"cityMetagameButton": true, "cityMetagameTutorial": true,
                                        "cityMetagameIntegration": true, "cityMetagameIntegrationAppearsEveryXLevel": 9})",
                                                         0, false, false, true},
                                         StartScreenCase{"SwitchedOff", "{}", 0, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CityMapButtonOnTheStartScreenTest, TheButtonOpensTheMapWhoseExitBringsTheStartScreenBackWithoutTheHint) {
    MapSettings(BUTTON_AND_TUTORIAL);
    LaunchUntilStartScreen(1);
    ASSERT_TRUE(engine::ui::Inspector::Click("GameplayCanvas/StartScreen(Clone)/CityMapButton"))
        << engine::ui::Inspector::Describe();
    ASSERT_TRUE(RunUntilRegistered(MinigameType::CITY_MAP));
    RunFor(1.0f);
    EXPECT_EQ(CurrentScreen(), "CityMapScreen(Clone)");
    EXPECT_EQ(BucketGameplay::GetLastLevelStartedWithCityMap(-1), 1);
    // Finishes any ad requested on the way into the map, so that it cannot hold up the exit below.
    m_ads->FinishAll();

    const std::string exit = ExitButton();
    ASSERT_FALSE(exit.empty()) << engine::ui::Inspector::Describe();
    ASSERT_TRUE(engine::ui::Inspector::Click(exit));
    m_ads->FinishAll();
    ASSERT_TRUE(RunUntilStartScreen());
    // The button is back while its hint is not, although the level is unchanged. The tap at the
    // end therefore starts the game instead of opening the map again.
    EXPECT_TRUE(Shown("CityMapButton"));
    EXPECT_FALSE(Shown("CityMapButton/BlackOut")) << "the map was shown at this level";
    EXPECT_FALSE(CityMapButton::FtueActive());
    TapTheMiddle();
    EXPECT_TRUE(m_game->GameStarted());
}

class CopCarDriveUITest : public zrtest::EngineTest {};

TEST_F(CopCarDriveUITest, RaisesItsPressAndReleaseAndLetsGoWhenDisabled) {
    std::vector<bool> raised;
    const auto down = GameplayEvents::AcceleratorIsDownEvent().Subscribe([&](bool isDown) { raised.push_back(isDown); });
    auto* accelerator = engine::GameObject::Create("Accelerator")->AddComponent<CopCarDriveUI>();
    accelerator->Button_OnAccelerateDown();
    // The press is held for a full second while frames run. The event must come once for the
    // change, not once per frame, or the list below would hold more than one true.
    RunFor(1.0f);
    EXPECT_TRUE(accelerator->IsAcceleratorDown());
    accelerator->Button_OnAccelerateUp();
    // The pedal is already up when the widget is disabled, so this must not raise a second
    // release.
    accelerator->SetEnabled(false);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

}  // namespace
