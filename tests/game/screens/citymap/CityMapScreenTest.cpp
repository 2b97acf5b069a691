// The city map screen through the UI inspector, the start screen's city-map button (visibility,
// hint, badge) and the accelerator widget.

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
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Inspector.h"
#include "tests/game/modes/citymap/CityMapFixture.h"
#include "tests/support/EngineTest.h"

namespace {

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
        for (const auto& button : engine::ui::Inspector::Buttons())
            if (button.path.ends_with("/ExitButton")) return button.path;
        return {};
    }

    int m_left = 0;
    int m_moneyReported = 0;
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
    ASSERT_TRUE(engine::ui::Inspector::Click(exit));
    EXPECT_EQ(m_ads->requests, (std::vector<std::string>{std::string(AdLocations::INT_META_EXIT)}));
    EXPECT_EQ(m_left, 0);
    m_ads->FinishAll();
    EXPECT_EQ(m_left, 1);
    RunFor(3.0f);
    EXPECT_FALSE(m_levels->IsRegistered(MinigameType::CITY_MAP)) << "the reset cleaned the map away";
}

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
    EXPECT_EQ(CityMapButton::IsVisible(c.button, c.integration, c.story, c.levelIndex, 2), c.visible);
}

INSTANTIATE_TEST_SUITE_P(Cases, CityMapButtonVisibilityTest,
                         testing::Values(VisibilityCase{"FromItsLevel", true, false, false, 1, true},
                                         VisibilityCase{"BeforeItsLevel", true, false, false, 0, false},
                                         VisibilityCase{"SwitchedOff", false, false, false, 5, false},
                                         VisibilityCase{"WithIntegrationNever", true, true, false, 5, false},
                                         VisibilityCase{"OnAStoryLevel", true, false, true, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CityMapButtonHintTest, ShowsAtLevelOneThenEverySecondLevel) {
    int last = 0;
    std::vector<bool> shown;
    for (const int level : {1, 2, 3}) {
        shown.push_back(CityMapButton::IsHintDue(level, last));
        if (shown.back()) last = level;
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(CityMapButton::IsHintDue(0, 0));
}

TEST(CityMapButtonBadgeTest, ShowsForTheNextTerritoryOrMoney) {
    const std::vector<int> unlocks{1, 4, 8};
    EXPECT_TRUE(CityMapButton::IsBadgeShown(-1, 0, unlocks, 0)) << "the first territory, from level 1";
    EXPECT_FALSE(CityMapButton::IsBadgeShown(0, 2, unlocks, 0)) << "the next unlocks at player level 4";
    EXPECT_TRUE(CityMapButton::IsBadgeShown(0, 3, unlocks, 0));
    EXPECT_FALSE(CityMapButton::IsBadgeShown(2, 20, unlocks, 0)) << "all unlocked and no money";
    EXPECT_TRUE(CityMapButton::IsBadgeShown(2, 20, unlocks, 5));
}

TEST_F(CityMapScreenTest, TheButtonsHintLiftsItAboveTheDarkeningAndStoresTheLevel) {
    MapSettings(R"({"cityMetagameButton": true, "cityMetagameTutorial": true, "buttonAppearsOnLevel": 2})");
    StartFlow();
    ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
    Progress().OverrideLevel(1);
    engine::GameObject* object = engine::GameObject::Create("CityMapButton");
    engine::GameObject* blackOut = engine::GameObject::Create("BlackOut");
    object->SetActive(false);
    auto* button = object->AddComponent<CityMapButton>();
    button->SetParts({.blackOut = blackOut});
    object->SetActive(true);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(CityMapButton::FtueActive());
    EXPECT_TRUE(blackOut->activeSelf());
    EXPECT_EQ(BucketGameplay::GetMapFtueLastShown(-1), 1);
    ASSERT_NE(object->GetComponent<engine::ui::Canvas>(), nullptr);
    EXPECT_TRUE(object->GetComponent<engine::ui::Canvas>()->overrideSorting());
}

class CopCarDriveUITest : public zrtest::EngineTest {};

TEST_F(CopCarDriveUITest, RaisesItsPressAndReleaseAndLetsGoWhenDisabled) {
    std::vector<bool> raised;
    const auto down = GameplayEvents::AcceleratorIsDownEvent().Subscribe([&](bool isDown) { raised.push_back(isDown); });
    auto* accelerator = engine::GameObject::Create("Accelerator")->AddComponent<CopCarDriveUI>();
    accelerator->Button_OnAccelerateDown();
    RunFor(1.0f);
    EXPECT_TRUE(accelerator->IsAcceleratorDown());
    accelerator->Button_OnAccelerateUp();
    accelerator->SetEnabled(false);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

}  // namespace
