/*
 * Plays the prize box pop-up from its opening to its close through the buttons and texts a player
 * sees, over the services PrizeBoxFixture sets up. Open spends no key; taps on chests do, and once
 * the keys are gone and the chests have finished opening, the pop-up offers a video for three
 * more. Closing pays the prizes, sends PopUpClosed and runs the continuation. Simulated time
 * drives animations and timers, so the lengths passed to RunFor have to fit the durations given
 * above the fixture.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/PrizeBox/BucketPrizeBox.h"
#include "kit/PrizeBox/PopUpPrizeBox.h"
#include "kit/PrizeBox/PrizeBoxCell.h"
#include "kit/PrizeBox/PrizeBoxKeyUIElement.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/services/Audio/AudioSoundList.h"
#include "tests/kit/PrizeBox/PrizeBoxFixture.h"

namespace {

using engine::ui::Inspector;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ZRGameplay::PopUpPrizeBox;
using zrtest::HeldRewardAds;

// The pop-up over three saved keys and the window 10, 20 ... 90; a money chest opens for 0.5 s, a
// cosmetic one for 1 s, and the close button follows the more-keys offer after 2 s.
class PopUpPrizeBoxTest : public zrtest::PrizeBoxFixture {
protected:
    static constexpr const char* MORE_KEYS = "Get 3 more keys";
    static constexpr const char* CLAIM = "Claim prizes";
    // The info pop-up's texts.
    static constexpr const char* NO_VIDEO = "There is no video to watch right now. Please try again later.";
    static constexpr const char* OKAY = "Okay";

    void SetUp() override {
        PrizeBoxFixture::SetUp();
        Settings().timeBeforeNoThanksAppears = 2500;
        // Each close is kept as one string, such as "money 60" or "cosmetic 40", so a test can
        // compare both arguments and the number of closes in one check.
        m_closed = PopUpPrizeBox::PopUpClosed().Subscribe([this](bool cosmetic, std::int64_t amount) {
            m_closedWith.push_back((cosmetic ? "cosmetic " : "money ") + std::to_string(amount));
        });
    }
    void TearDown() override {
        // Reachability is engine-wide, so it is put back here even when the offline test stops
        // early at a failed assertion.
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        PrizeBoxFixture::TearDown();
    }

    void Open() {
        BucketPrizeBox::SetPrizeBoxKeys(3);
        // The continuation counts its calls, so tests can check that the flow goes on exactly
        // once. A failed assertion here leaves only this helper, and the test carries on.
        ASSERT_TRUE(Prizes().TryDoUnlockFlow([this] { ++m_continued; }));
        RunFor(0.3f);  // the intro
    }
    // Taps chests by their number, then lets their open animations end.
    static void OpenChests(std::initializer_list<int> chests) {
        for (const int chest : chests) ASSERT_TRUE(Inspector::Click(ChestPath(chest)));
        // Long enough for a money chest's 0.5 s, but not for a cosmetic chest's 1 s.
        RunFor(0.6f);
    }
    // Finds the full path of a chest's button by its ending; the slash keeps "Chest1" from
    // matching inside a longer name. If no button fits, the bare ending is returned and the
    // caller's click decides the outcome.
    [[nodiscard]] static std::string ChestPath(int chest) {
        const std::string suffix = "/Chest" + std::to_string(chest);
        for (const auto& button : Inspector::Buttons())
            if (button.path.ends_with(suffix)) return button.path;
        return suffix;
    }
    [[nodiscard]] static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const auto& button : Inspector::Buttons()) labels.push_back(button.label);
        return labels;
    }
    [[nodiscard]] static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& text : Inspector::VisibleTexts()) texts.push_back(text.text);
        return texts;
    }
    // A spent key's slot is hidden, so only the keys left are found.
    [[nodiscard]] static std::size_t KeysShown() {
        return engine::Object::FindObjectsOfType<PrizeBoxKeyUIElement>().size();
    }
    // Prizes of the open chests in cell order, not in the order they were tapped. The pop-up must
    // exist, as the search result is used without a check.
    [[nodiscard]] static std::vector<int> ChestValues() {
        std::vector<int> values;
        for (const auto& cell : engine::Object::FindObjectOfType<PopUpPrizeBox>()->Cells())
            if (cell->IsOpen()) values.push_back(cell->PrizeValue());
        return values;
    }
    // Needs the offer on screen and a connection. The ad service holds the request until Answer
    // gives the result, and the frame after it lets the pop-up react.
    void WatchVideo(HeldRewardAds::VideoResult result) {
        ASSERT_TRUE(Inspector::Click(MORE_KEYS));
        ASSERT_TRUE(m_ads->IsHolding());
        m_ads->Answer(result);
        RunFrames(1);
    }
    // Looks only at one-shots still playing, so it has to be asked right after the tap that starts
    // the sound. The member pointer picks the clip from the sound list.
    [[nodiscard]] bool SoundPlayed(ZRAudio::AudioClipReference ZRAudio::AudioSoundList::*clip) const {
        const auto shots = m_audio->EffectsChannel().playingOneShots();
        return std::any_of(shots.begin(), shots.end(),
                           [&](const auto& shot) { return shot.clip.get() == m_audio->Clip(clip); });
    }

    int m_continued = 0;
    std::vector<std::string> m_closedWith;
    // Declared after m_closedWith, which its callback writes to, so it is destroyed before that
    // vector.
    ZRCore::Subscription m_closed;
};

TEST_F(PopUpPrizeBoxTest, ThreeChestsPayTheirMoneyAndTheOfferFollowsTheirAnimations) {
    Open();
    EXPECT_THAT(Texts(), IsSupersetOf({"Prize box", "Top prize", "90"}));  // the best prize is the largest amount
    // With a single element, Not(IsSupersetOf) means the label is absent. With several it would
    // already pass when just one of them was missing, so each label gets its own check.
    EXPECT_THAT(Labels(), Not(IsSupersetOf({MORE_KEYS})));
    EXPECT_THAT(Labels(), Not(IsSupersetOf({CLAIM})));
    EXPECT_EQ(KeysShown(), 3U);

    // The taps go 4, 9, 1 so that prize order and chest order differ: chest 4 takes 10, chest 9
    // takes 20 and chest 1 takes 30.
    ASSERT_TRUE(Inspector::Click(ChestPath(4)));
    EXPECT_TRUE(SoundPlayed(&ZRAudio::AudioSoundList::PrizeBoxCoins));
    EXPECT_EQ(KeysShown(), 2U);
    ASSERT_TRUE(Inspector::Click(ChestPath(4)));  // an open chest ignores the tap
    EXPECT_EQ(KeysShown(), 2U);
    ASSERT_TRUE(Inspector::Click(ChestPath(9)));
    ASSERT_TRUE(Inspector::Click(ChestPath(1)));
    EXPECT_EQ(KeysShown(), 0U);
    EXPECT_THAT(Labels(), Not(IsSupersetOf({MORE_KEYS})));  // not while the chests open
    EXPECT_THAT(ChestValues(), ElementsAre(30, 10, 20));    // in chest order: the 1st got the third prize
    EXPECT_THAT(Texts(), IsSupersetOf({"10", "20", "30"}));

    // The chests end at 0.5 s, so the offer is up but only about 0.1 s of its 2 s wait has passed
    // and the close button is still missing.
    RunFor(0.6f);
    EXPECT_THAT(Labels(), IsSupersetOf({MORE_KEYS}));
    EXPECT_THAT(Labels(), Not(IsSupersetOf({CLAIM})));
    // The click itself still lands on the button; the number of open chests shows that nothing
    // came of it.
    ASSERT_TRUE(Inspector::Click(ChestPath(2)));  // no key left
    EXPECT_EQ(ChestValues().size(), 3U);

    RunFor(2.1f);
    ASSERT_TRUE(Inspector::Click(CLAIM));
    RunFor(1.0f);
    // 10 + 20 + 30, paid once the pop-up has closed.
    EXPECT_EQ(Balance(), 60);
    EXPECT_EQ(BucketPrizeBox::GetPrizeBoxKeys(-1), 0);
    EXPECT_EQ(BucketPrizeBox::GetPrizeBoxChestIndex(0), 3);
    EXPECT_EQ(m_continued, 1);
    EXPECT_THAT(m_closedWith, ElementsAre("money 60"));
    EXPECT_FALSE(PopUpPrizeBox::IsShowing());
    EXPECT_EQ(engine::Object::FindObjectOfType<PopUpPrizeBox>(), nullptr);
}

// Three saved keys and two videos of three keys each make nine, one for each chest. With no key
// and no further offer left there is nothing to choose, so no close button is pressed in this
// test.
TEST_F(PopUpPrizeBoxTest, TwoVideosOpenAllNineChestsAndThePopUpThenClosesByItself) {
    Open();
    OpenChests({1, 2, 3});
    WatchVideo(HeldRewardAds::VideoResult::Finished);
    EXPECT_EQ(m_ads->Location(), "reward_prize_box");
    EXPECT_EQ(KeysShown(), 3U);
    EXPECT_THAT(Labels(), Not(IsSupersetOf({MORE_KEYS})));
    RunFor(2.5f);  // the offer's close-button timer was stopped with the new keys
    EXPECT_THAT(Labels(), Not(IsSupersetOf({CLAIM})));

    OpenChests({4, 5, 6});
    WatchVideo(HeldRewardAds::VideoResult::Finished);
    OpenChests({7, 8, 9});
    EXPECT_THAT(Labels(), Not(IsSupersetOf({MORE_KEYS})));  // two videos are the most

    RunFor(2.5f);
    EXPECT_FALSE(PopUpPrizeBox::IsShowing());
    // The whole window from 10 to 90 adds up to 450.
    EXPECT_EQ(Balance(), 450);
    EXPECT_EQ(m_continued, 1);
    EXPECT_THAT(m_closedWith, ElementsAre("money 450"));
}

// A failed video gives no keys, but it must not trap the player: after the message is dismissed,
// both a new try and the way out are there.
TEST_F(PopUpPrizeBoxTest, AFailedVideoSaysSoAndLeavesTheOfferAndTheCloseButton) {
    Open();
    OpenChests({1, 2, 3});
    WatchVideo(HeldRewardAds::VideoResult::Failed);
    RunFor(0.5f);
    EXPECT_THAT(Texts(), IsSupersetOf({NO_VIDEO}));
    ASSERT_TRUE(Inspector::Click(OKAY));
    RunFor(0.5f);
    EXPECT_EQ(KeysShown(), 0U);
    EXPECT_THAT(Labels(), IsSupersetOf({MORE_KEYS, CLAIM}));

    ZRCore::Events::CoreEvents::SendSystemBackPressedEvent();  // the back button never closes it
    RunFor(1.0f);
    EXPECT_TRUE(PopUpPrizeBox::IsShowing());
    ASSERT_TRUE(Inspector::Click(CLAIM));
    RunFor(1.0f);
    EXPECT_EQ(Balance(), 60);
}

TEST_F(PopUpPrizeBoxTest, OfflineTheOfferAsksForNoVideoAndTheInfoPopUpSaysWhy) {
    Open();
    OpenChests({1, 2, 3});
    // Cut only after the chests are open, so the offer is already showing when the connection
    // goes.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);

    ASSERT_TRUE(Inspector::Click(MORE_KEYS));
    RunFor(0.5f);
    // The request must be stopped before it reaches the ad service; the info pop-up gives the
    // reason instead.
    EXPECT_FALSE(m_ads->IsHolding());
    EXPECT_THAT(Texts(), IsSupersetOf({"No internet connection"}));
    ASSERT_TRUE(Inspector::Click(OKAY));
    RunFor(0.5f);
    EXPECT_EQ(KeysShown(), 0U);

    // Back online, the offer asks for its video: the offline answer ended the first request.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    WatchVideo(HeldRewardAds::VideoResult::Finished);
    EXPECT_EQ(KeysShown(), 3U);
}

TEST_F(PopUpPrizeBoxTest, TheFirstCosmeticIsAwardedAtItsChestAndUsesAPrizeOfTheWindow) {
    Settings().cosmeticUnlockOrder = {"gold", "neon"};
    Settings().firstCosmeticUnlock = 2;
    // Keeps a second cosmetic out of reach, so chest 3 has to pay money again.
    Settings().forceCosmeticAfterX = 100;
    // The controller returns null for an id it does not hold, so both ids of the unlock order are
    // added before it is handed to the manager.
    m_controller.AddItem("gold");
    m_controller.AddItem("neon");
    Prizes().Config(&m_controller);
    Open();
    EXPECT_THAT(Texts(), Not(IsSupersetOf({"90"})));  // the best prize is the next cosmetic

    OpenChests({1});
    EXPECT_TRUE(m_controller.handedOver.empty());
    ASSERT_TRUE(Inspector::Click(ChestPath(2)));
    EXPECT_TRUE(SoundPlayed(&ZRAudio::AudioSoundList::PrizeBoxTopReward));
    EXPECT_THAT(m_controller.handedOver, ElementsAre("gold"));
    EXPECT_THAT(BucketPrizeBox::GetUnlockedItems({}), ElementsAre("gold"));
    // The index now points at "neon", the next entry of the unlock order.
    EXPECT_EQ(BucketPrizeBox::GetPrizeBoxCurrentIndex(0), 1);
    EXPECT_TRUE(BucketPrizeBox::GetPrizeBoxFirstItemUnlocked(false));
    OpenChests({3});
    // The cosmetic takes the place of the window's second prize: 20 is skipped, chest 3 still gets
    // 30, and the balance ends at 10 + 30 = 40.
    EXPECT_THAT(ChestValues(), ElementsAre(10, ZRGameplay::PrizeBoxCell::COSMETIC_PRIZE, 30));

    // Chest 2 was tapped just before chest 3, so about 0.6 s of its 1 s have passed. The remaining
    // 0.4 s and the 2 s wait make 2.4 s, which fits in this run.
    RunFor(2.6f);  // the top prize's chest opens for 1 s before the offer's 2 s begin
    ASSERT_TRUE(Inspector::Click(CLAIM));
    RunFor(1.0f);
    EXPECT_EQ(Balance(), 40);
    EXPECT_THAT(m_closedWith, ElementsAre("cosmetic 40"));
}

}  // namespace
