/*
 * Drives the upgrade button against the real upgrade manager and bank, with a fake ad provider
 * whose videos stay unanswered until the test answers them. Each test adjusts the shared price
 * record, registers it as "Speed", and then creates the button, whose first frames choose between
 * a money price and a video offer. Presses then flow through the button to the manager, and the
 * results are read back from the bank, the save data and the button's own animator and labels.
 * Registration has to come before the button, and any change to the record before registration.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "kit/PrizeBox/InGameRVOfferedAnalyticsButton.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "kit/Upgrades/UpgradeButton.h"
#include "kit/Upgrades/UpgradeManager.h"
#include "kit/Upgrades/UpgradeTemplates.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "tests/kit/HeldRewardAds.h"
#include "tests/kit/KitSaveDataFixture.h"

namespace ZRGameplay {
namespace {

using zrtest::HeldRewardAds;
using VideoResult = HeldRewardAds::VideoResult;

// Keeps the price record and the ad fake that the tests share. A test adds what differs, such as a
// video location or a balance; without AddMoney the bank stands at 0.
class UpgradeButtonTest : public zrtest::KitSaveDataFixture {
protected:
    void SetUp() override {
        KitSaveDataFixture::SetUp();
        UpgradeTemplates::Register();
        auto ads = std::make_unique<HeldRewardAds>();
        // The raw pointer is taken before the move, because `ads` is empty once the umbrella owns
        // the object.
        m_ads = ads.get();
        ZRCore::Umbrella::InitialiseAdsUmbrella(std::move(ads));
        m_data = std::make_shared<UpgradeData>();
        // With no curve flag set the price is linear: 100 for the first level and 150 for the
        // second.
        m_data->m_cost.initialValue = 100;
        m_data->m_cost.increaseValue = 50;
        // A plain cap at level 2, so two purchases costing 250 in total exhaust the upgrade.
        m_data->m_levelCap = {true, false, 2};
    }

    // A button of the shipped template for "Speed", after its first frame.
    UpgradeButton& Button() {
        // The type is set on the fresh copy before any frame runs, so the first frame already
        // knows which upgrade to show.
        engine::GameObject* copy =
            engine::Object::Instantiate(engine::TemplateRegistry::Find(UpgradeTemplates::UPGRADE_BUTTON));
        auto* button = copy->GetComponent<UpgradeButton>();
        button->SetUpgradeType("Speed");
        RunFrames(2);
        return *button;
    }
    // Reads animator layer 0, to be compared with the button's ANIM_ constants.
    static std::string State(const UpgradeButton& button) {
        return button.gameObject()->GetComponent<AnimatorHelper>()->GetCurrentStateName(0);
    }
    static bool Interactable(const UpgradeButton& button) {
        return button.gameObject()->GetComponentInChildren<engine::ui::Button>()->interactable();
    }
    // The search is by object name and is not limited to one button, so a test that reads labels
    // should keep a single button alive.
    static std::string Text(const std::string& child) {
        return engine::GameObject::Find(child)->GetComponent<engine::ui::Text>()->text();
    }
    // Calls the handler directly instead of clicking the UI button, so a non-interactable button
    // still receives the press. That is how the tests reach the handler's own refusal at the cap
    // or without money. The 30 frames let the button settle before its state is read.
    void Press(UpgradeButton& button) {
        button.OnPressed();
        RunFrames(30);
    }

    // Owned by the ads umbrella, so it must not be deleted here.
    HeldRewardAds* m_ads = nullptr;
    // Shared with the manager on registration; tests set the video fields before that.
    std::shared_ptr<UpgradeData> m_data;
};

// Traces the balance from 400 to 300 to 150. The 150 left would pay for another level at the last
// price, so the third press is refused because of the cap and not for lack of money.
TEST_F(UpgradeButtonTest, MoneyBuysEachLevelUntilTheCapThenChargesNothing) {
    UpgradeManager::Instance()->Register("Speed", m_data, 0);
    Bank().AddMoney(400, "", "", "");
    UpgradeButton& button = Button();
    EXPECT_EQ(State(button), UpgradeButton::ANIM_UPGRADEBUTTON_DEFAULT);
    EXPECT_EQ(Text("Level"), "Level 1");

    Press(button);
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("Speed"), 1);
    EXPECT_EQ(Bank().FetchCurrentMoney(""), 300);
    // The default passed is false, so true can come only from a stored purchase.
    EXPECT_TRUE(BucketGameplaySubmodule::GetUpgradePurchased("Speed", false));
    EXPECT_EQ(Text("Level"), "Level 2");

    Press(button);
    EXPECT_EQ(Bank().FetchCurrentMoney(""), 150);
    EXPECT_EQ(State(button), UpgradeButton::ANIM_UPGRADEBUTTON_MAXED);
    EXPECT_FALSE(Interactable(button));
    EXPECT_EQ(Text("Level"), "MAX");

    Press(button);
    EXPECT_EQ(Bank().FetchCurrentMoney(""), 150) << "a press at the cap charges nothing";
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("Speed"), 2);
}

// A balance of 50 is below the first price of 100. The button must show this from its first
// frames, and a press forced past the disabled state must leave both balance and level alone.
TEST_F(UpgradeButtonTest, AnUnaffordableButtonIsDisabledAndARefusedPurchaseLocksIt) {
    UpgradeManager::Instance()->Register("Speed", m_data, 0);
    Bank().AddMoney(50, "", "", "");
    UpgradeButton& button = Button();
    EXPECT_EQ(State(button), UpgradeButton::ANIM_UPGRADEBUTTON_DISABLED);
    EXPECT_FALSE(Interactable(button));
    Press(button);
    EXPECT_EQ(Bank().FetchCurrentMoney(""), 50);
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("Speed"), 0);
}

// The count of unaffordable starts lives in the save data, so it carries over from one button to
// the next. With a threshold of 3 and an empty bank, starts 1 and 2 still ask for money and start
// 3 offers the video.
TEST_F(UpgradeButtonTest, TheThirdUnaffordableStartInARowOffersTheLevelForAVideo) {
    m_data->m_cost.videoRewardAdLocation = "reward_upgrade";
    m_data->m_cost.numberOfUpgradesUnaffordableBeforeFreeOffer = 3;
    UpgradeManager::Instance()->Register("Speed", m_data, 0);
    for (int start = 1; start <= 3; ++start) {
        UpgradeButton& button = Button();
        EXPECT_EQ(button.GetCostType() == UpgradeButton::CostType::VIDEO, start == 3) << "start " << start;
        // The first two buttons go at once so that the next start is alone in the scene; the third
        // is kept for the rest of the test.
        if (start < 3) engine::Object::DestroyImmediate(button.gameObject());
    }
    UpgradeButton& button = *engine::Object::FindObjectOfType<UpgradeButton>();
    EXPECT_EQ(State(button), UpgradeButton::ANIM_UPGRADEBUTTON_RV);
    EXPECT_TRUE(Interactable(button));

    // The handler is called without running frames, so the video is still pending when the
    // location is read and the answer given.
    button.OnPressed();
    EXPECT_EQ(m_ads->Location(), "reward_upgrade");
    m_ads->Answer(VideoResult::Skipped);
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("Speed"), 0) << "a skipped video buys nothing";
    // A skipped video leaves the offer in place, so the same button can ask again.
    button.OnPressed();
    m_ads->Answer(VideoResult::Finished);
    RunFrames(30);
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("Speed"), 1);
    EXPECT_EQ(button.GetCostType(), UpgradeButton::CostType::MONEY);
    // The default of -1 separates a count that was reset to 0 from one that was never stored.
    EXPECT_EQ(BucketGameplaySubmodule::GetUpgradeUnaffordCount("Speed", -1), 0);
}

TEST_F(UpgradeButtonTest, AVideoAnsweredAfterTheButtonWentChangesNothing) {
    m_data->m_cost.videoRewardAdLocation = "reward_upgrade";
    // A threshold of 0 makes the offer on the very first start, with no earlier failures needed.
    m_data->m_cost.numberOfUpgradesUnaffordableBeforeFreeOffer = 0;
    UpgradeManager::Instance()->Register("Speed", m_data, 0);
    UpgradeButton& button = Button();
    button.OnPressed();
    // Destroyed immediately, while the video is still held, so the answer arrives for a button
    // that no longer exists. `button` dangles from here on, which is why the check asks the
    // manager.
    engine::Object::DestroyImmediate(button.gameObject());
    m_ads->Answer(VideoResult::Finished);
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("Speed"), 0);
}

}  // namespace
// The reward-offer event opens with the offer and goes, taken, with the watched video.
TEST_F(UpgradeButtonTest, TheVideoOfferIsRecordedOnTheButtonUntilAWatchedVideoTakesIt) {
    m_data->m_cost.videoRewardAdLocation = "reward_upgrade";
    m_data->m_cost.numberOfUpgradesUnaffordableBeforeFreeOffer = 0;
    UpgradeManager::Instance()->Register("Speed", m_data, 0);
    UpgradeButton& button = Button();
    // Searches again on every call, because the offer component comes and goes while the button
    // stays.
    const auto offers = [&button] {
        return button.gameObject()->GetComponentsInChildren<InGameRVOfferedAnalyticsButton>().size();
    };
    ASSERT_EQ(offers(), 1U);
    // Valid while the offer stands; it must not be read after the finished video removes the
    // component.
    const auto* offer = button.gameObject()->GetComponentInChildren<InGameRVOfferedAnalyticsButton>();
    EXPECT_EQ(offer->OfferReward(), "upgrade_Speed");
    EXPECT_EQ(offer->AdLocation(), "reward_upgrade");

    button.OnPressed();
    m_ads->Answer(VideoResult::Skipped);
    RunFrames(30);
    EXPECT_EQ(offers(), 1U) << "the offer stands after a skipped video";
    button.OnPressed();
    m_ads->Answer(VideoResult::Finished);
    RunFrames(30);
    EXPECT_EQ(offers(), 0U);
}

// Offline the video is not asked for: the info pop-up says why, and closing it buys nothing.
TEST_F(UpgradeButtonTest, OfflineTheVideoOfferAsksForNoAdAndBuysNothing) {
    m_data->m_cost.videoRewardAdLocation = "reward_upgrade";
    m_data->m_cost.numberOfUpgradesUnaffordableBeforeFreeOffer = 0;
    UpgradeManager::Instance()->Register("Speed", m_data, 0);
    UpgradeButton& button = Button();
    // Set after the button has started, so the offer is already showing when the connection drops.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);

    button.OnPressed();
    RunFor(0.5f);
    EXPECT_FALSE(m_ads->IsHolding());
    EXPECT_TRUE(engine::ui::Inspector::Click("Okay")) << "the info pop-up is open";
    RunFor(0.5f);
    // Reachability is global state, so it is put back before the final checks. The checks above
    // are EXPECTs, which carry on after a failure and so still reach this line.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("Speed"), 0);
    EXPECT_EQ(button.GetCostType(), UpgradeButton::CostType::VIDEO);
    // The click finds nothing to press, which shows that the first click closed the pop-up.
    EXPECT_FALSE(engine::ui::Inspector::Click("Okay")) << "and closed";
}

}  // namespace ZRGameplay
