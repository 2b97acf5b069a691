/*
 * Checks that the rewarded-video offer on a button is reported once, when the button is destroyed,
 * along with its reward, its ad location and whether it was clicked. The test runs once with a
 * click and once without, and reads the event back from the analytics log.
 */
#include <gtest/gtest.h>

#include "kit/PrizeBox/InGameRVOfferedAnalyticsButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "tests/kit/PrizeBox/PrizeBoxFixture.h"

namespace {

using ZRGameplay::InGameRVOfferedAnalyticsButton;
using zrtest::AnalyticsEventLog;

class InGameRVOfferedAnalyticsButtonTest : public zrtest::PrizeBoxFixture, public testing::WithParamInterface<bool> {};

TEST_P(InGameRVOfferedAnalyticsButtonTest, TheOfferIsSentWhenTheButtonGoesWithWhetherItWasTaken) {
    engine::GameObject* object = engine::GameObject::Create("UpgradeButton");
    auto* button = object->AddComponent<engine::ui::Button>();
    auto* offer = object->AddComponent<InGameRVOfferedAnalyticsButton>();
    offer->SetOfferReward("upgrade_Speed");
    offer->SetAdLocation("reward_upgrade");
    RunFrames(1);
    // The click is only remembered at this point; the event waits for the destroy, so that one
    // event can carry the final answer.
    if (GetParam()) button->onClick().Invoke();
    EXPECT_TRUE(m_analyticsLog->Named("in_game_rv_offered").empty());  // open until the button goes

    engine::Object::Destroy(object);
    RunFrames(1);
    const auto sent = m_analyticsLog->Named("in_game_rv_offered");
    // An assertion and not an expectation, since the lines below index the first event.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(AnalyticsEventLog::Text(sent[0], "generic_string_0"), "upgrade_Speed");
    EXPECT_EQ(AnalyticsEventLog::Text(sent[0], "generic_string_1"), "reward_upgrade");
    // Find and As give pointers that are null for a missing parameter or another type, so both are
    // checked before the value is read.
    const auto* accepted = sent[0].Find("generic_bool_0");
    ASSERT_NE(accepted, nullptr);
    ASSERT_NE(accepted->As<bool>(), nullptr);
    EXPECT_EQ(*accepted->As<bool>(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(TakenOrNot, InGameRVOfferedAnalyticsButtonTest, testing::Bool());

}  // namespace
