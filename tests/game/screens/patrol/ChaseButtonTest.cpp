/*
 * Drives a ChaseButton on its own, without the patrol screen, and reads its countdown from the
 * fill image, the decoration objects and a time-out callback. SetUp builds the button on a hidden
 * object and hands it its parts and a callback that counts into m_timeOuts. A test then starts the
 * countdown by activating the object and lets it run with RunFor. The last test sends ad events in
 * between to stop and resume it.
 */
#include <gtest/gtest.h>

#include "game/config/GameplaySettings.h"
#include "game/screens/patrol/ChaseButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "sdk/ads/AdEvents.h"
#include "tests/support/EngineTest.h"

namespace {

class ChaseButtonTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_object = engine::GameObject::Create("ChaseButton");
        // Hidden until a test shows it, because showing starts the countdown; the parts and the
        // callback are in place by then.
        m_object->SetActive(false);
        m_fill = engine::GameObject::Create("Fill")->AddComponent<engine::ui::Image>();
        m_robberAssets = engine::GameObject::Create("BankRobberAssets");
        m_blurb = engine::GameObject::Create("SpeechBlurb");
        m_button = m_object->AddComponent<ChaseButton>();
        m_button->SetParts(m_fill, m_robberAssets, m_blurb);
        m_button->Config([this] { ++m_timeOuts; });
    }
    [[nodiscard]] static float OfferTime() { return GameplaySettings::Instance().chaseButtonTime; }

    engine::GameObject* m_object = nullptr;
    engine::ui::Image* m_fill = nullptr;
    engine::GameObject* m_robberAssets = nullptr;
    engine::GameObject* m_blurb = nullptr;
    ChaseButton* m_button = nullptr;
    int m_timeOuts = 0;
};

TEST_F(ChaseButtonTest, TheFillRunsDownAndShowingAgainRestartsTheCountdown) {
    ASSERT_GT(OfferTime(), 0.5f);
    m_object->SetActive(true);
    RunFor(OfferTime() / 2);
    EXPECT_NEAR(m_fill->fillAmount(), 0.5f, 0.05f);

    m_object->SetActive(false);
    m_object->SetActive(true);
    // Half the offer time ran before the hide, so a countdown that carried on would reach 0.5 +
    // 0.9 = 1.4 offer times here and have lapsed.
    RunFor(OfferTime() * 0.9f);
    EXPECT_EQ(m_timeOuts, 0) << "the second showing counts from a full fill";
    EXPECT_TRUE(m_object->activeSelf());
}

TEST_F(ChaseButtonTest, AnOfferNotTakenInTimeLapsesOnceAndHides) {
    m_object->SetActive(true);
    RunFor(OfferTime() + 0.5f);
    EXPECT_EQ(m_timeOuts, 1);
    EXPECT_FALSE(m_object->activeSelf());
    EXPECT_EQ(m_fill->fillAmount(), 0.0f);
}

TEST_F(ChaseButtonTest, TheRobberLookShowsTheRobbersDecorationAndConfigClearsIt) {
    m_button->SetRobber(true);
    EXPECT_TRUE(m_button->Robber());
    EXPECT_TRUE(m_robberAssets->activeSelf());
    // Config also resets the robber look, so SetRobber has to come after it to last.
    m_button->Config([] {});
    EXPECT_FALSE(m_button->Robber());
    EXPECT_FALSE(m_robberAssets->activeSelf());
}

TEST_F(ChaseButtonTest, AnAdFreezesTheCountdownFromItsStartToItsShownOrFailedEvent) {
    using ZRAds::Ads::AdEvents;
    m_object->SetActive(true);
    EXPECT_TRUE(m_blurb->activeSelf());
    RunFor(OfferTime() / 4);
    AdEvents::SendAdStartedShowEvent();
    const float frozen = m_fill->fillAmount();
    // Twice the whole offer time, enough for a countdown that was still running to lapse.
    RunFor(OfferTime() * 2);
    EXPECT_EQ(m_fill->fillAmount(), frozen);
    EXPECT_EQ(m_timeOuts, 0);
    AdEvents::SendAdShownEvent("interstitial_test");
    RunFor(OfferTime() / 4);
    EXPECT_LT(m_fill->fillAmount(), frozen) << "running again";

    AdEvents::SendAdStartedShowEvent();
    // One start meets three ends: the first brings the pause count from 1 back to 0, and the other
    // two must leave it there.
    AdEvents::SendAdFailedShowEvent();
    AdEvents::SendAdFailedShowEvent();
    AdEvents::SendAdShownEvent("interstitial_test");
    EXPECT_EQ(m_button->PauseCounter(), 0) << "never below 0, so that the next ad's end frees it";
    // Two quarters of the offer time have run so far, so the remaining half ends well within this
    // wait.
    RunFor(OfferTime());
    EXPECT_EQ(m_timeOuts, 1);
    EXPECT_FALSE(m_blurb->activeSelf());
}

}  // namespace
