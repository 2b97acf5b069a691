#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/cosmetics/ObjectCustomisationAnalytics.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "platform/engine/GameObject.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "tests/support/AnalyticsEventLog.h"

namespace {

using zrtest::AnalyticsEventLog;

// The shop's analytics in the game scene, over the real game flow.
class ObjectCustomisationAnalyticsTest : public zrtest::GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        m_analytics.emplace();
        engine::GameObject::Create("ShopAnalytics")
            ->AddComponent<LegacyObjectCustomisation::ObjectCustomisationAnalytics>();
    }
    // Each "shop_opened" as its context and level.
    [[nodiscard]] std::vector<std::string> ShopsOpened() const {
        std::vector<std::string> opened;
        for (const auto& event : m_analytics->Named("shop_opened"))
            opened.push_back(AnalyticsEventLog::Text(event, "generic_string_0") + " " +
                             std::to_string(AnalyticsEventLog::Int(event, "generic_int_0")));
        return opened;
    }

    std::optional<AnalyticsEventLog> m_analytics;
};

// "start" until the level has been started; "in_game" after, also back on the start screen between
// two play modes of that level; "start" again once the level is complete. Closing records nothing.
TEST_F(ObjectCustomisationAnalyticsTest, TheShopOpenedEventTellsWhetherTheLevelHadStarted) {
    using ZRGameplay::ObjectCustomisationEvents;
    StartFlow();
    ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(true);
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(false);

    m_game->StartGame();
    m_levels->LoadMinigame(MinigameType::INTERROGATION);
    ASSERT_TRUE(RunUntilRegistered(MinigameType::INTERROGATION));
    m_levels->LoadMinigame(MinigameType::PATROL);
    RunFrames(2);
    ASSERT_EQ(CurrentScreen(), "StartScreen(Clone)");
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(true);

    ASSERT_TRUE(m_game->CompleteStage(false));
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(true);

    EXPECT_EQ(ShopsOpened(), (std::vector<std::string>{"start 0", "in_game 0", "start 1"}));
}

}  // namespace
