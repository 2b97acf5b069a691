// The helicopter offer in its three configurations (free, after a reward ad, direct): what it
// shows, when the no-thanks button comes, which start asks for a reward ad and what a refused ad or
// a refusal of the offer leaves.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/screens/helicopter/VIPSellButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PublishedVornaGameSettings.h"

namespace {

using VideoResult = ZRAds::Ads::AdsManager::VideoResult;

// In milliseconds, as the setting expects; the tests divide by 1000 to get seconds for RunFor.
constexpr int NO_THANKS_DELAY_MS = 2000;

// Records each reward-ad request and answers it at once with the result a test sets.
class RecordingRewardAds : public ZRCore::Umbrella::AdsAccess {
public:
    RecordingRewardAds() : AdsAccess(nullptr) {}

    // Claims a manager although none was passed to the base, so code that asks first still goes on
    // to request the ad.
    [[nodiscard]] bool HasAdsManager() const override { return true; }
    void ShowRewardAd(const std::string& location, std::function<void(VideoResult)> finished) override {
        locations.push_back(location);
        // The callback runs inside the request itself, so a test has to set the result before it
        // presses the button. An empty callback is allowed.
        if (finished) finished(result);
    }

    std::vector<std::string> locations;
    VideoResult result = VideoResult::Finished;
};

// The two swap flags are the configuration; the remaining flags are what the offer is expected to
// show or do under it.
struct OfferCase {
    const char* name;
    bool swapForFree;
    bool swapForRV;
    bool sticker;
    bool rewardBadge;
    bool noThanksAfterDelay;
    bool asksForAnAd;
};

// gtest finds this overload by argument lookup and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const OfferCase& row, std::ostream* out) { *out << row.name; }

class VIPSellButtonTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_settings = std::make_unique<zrtest::PublishedVornaGameSettings>();
        auto ads = std::make_unique<RecordingRewardAds>();
        // The plain pointer is taken before ownership moves into the umbrella. It lets tests read
        // the requests and stays usable until TearDown withdraws the umbrella.
        m_ads = ads.get();
        ZRCore::Umbrella::InitialiseAdsUmbrella(std::move(ads));
        m_offer = engine::GameObject::Create("VIPButton");
        // Kept inactive while the parts are attached, so the offer first becomes active in Show(),
        // after a test has chosen its configuration.
        m_offer->SetActive(false);
        const auto child = [this](const char* name) {
            engine::GameObject* object = engine::GameObject::Create(name);
            object->transform()->SetParent(m_offer->transform(), false);
            return object;
        };
        m_parts = {.noThanks = child("NoThanks"),
                   .speechBlurb = child("SpeechBlurb"),
                   .vipSticker = child("VIPSticker"),
                   .rv = child("RV")};
        m_button = m_offer->AddComponent<VIPSellButton>();
        m_button->SetParts(m_parts);
        m_noThanksEvents = GameplayEvents::VIPNoThanks().Subscribe([this] { ++m_declined; });
    }
    void TearDown() override {
        // The ads double is withdrawn before the engine goes down, so it does not outlast this
        // test.
        ZRCore::Umbrella::Withdraw();
        EngineTest::TearDown();
    }
    // Changes the published settings in place. Each test calls it before Show(), so the offer
    // comes up with these values.
    void Configure(bool free, bool rewardAd) {
        auto& vip = zrtest::PublishedVornaGameSettings::Settings().halvornGameSettings.vipSettings;
        vip.noThanksDelay = NO_THANKS_DELAY_MS;
        vip.swapForFree = free;
        vip.swapForRV = rewardAd;
    }
    // The helicopter hovers: the patrol screen shows the offer.
    void Show() {
        m_offer->SetActive(true);
        RunFrames(1);
    }

    std::unique_ptr<zrtest::PublishedVornaGameSettings> m_settings;
    RecordingRewardAds* m_ads = nullptr;
    engine::GameObject* m_offer = nullptr;
    VIPSellButton::Parts m_parts;
    VIPSellButton* m_button = nullptr;
    int m_declined = 0;
    ZRCore::Subscription m_noThanksEvents;
};

class VIPOfferConfigurationTest : public VIPSellButtonTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(VIPOfferConfigurationTest, TheOfferShowsItsBadgesAndNoThanksAndAsksForAnAdAsConfigured) {
    const OfferCase& row = GetParam();
    Configure(row.swapForFree, row.swapForRV);
    Show();
    EXPECT_TRUE(m_parts.speechBlurb->activeSelf());
    EXPECT_EQ(m_parts.vipSticker->activeSelf(), row.sticker);
    EXPECT_EQ(m_parts.rv->activeSelf(), row.rewardBadge);
    EXPECT_FALSE(m_parts.noThanks->activeSelf());
    // With the delay of 2000 ms this runs to about 1.9 s, just short of it. The 0.2 s that follow
    // pass the mark at about 2.1 s, so the button is checked on both sides of the delay.
    RunFor(NO_THANKS_DELAY_MS / 1000.0f - 0.1f);
    EXPECT_FALSE(m_parts.noThanks->activeSelf()) << "not before the delay";
    RunFor(0.2f);
    EXPECT_EQ(m_parts.noThanks->activeSelf(), row.noThanksAfterDelay);

    m_button->OnStartChopperPressed();
    // Comparing the whole list checks the location and the count together: one request for the
    // reward ad, or none at all.
    EXPECT_EQ(m_ads->locations,
              row.asksForAnAd ? std::vector<std::string>{"reward_chopper"} : std::vector<std::string>{});
    EXPECT_EQ(m_declined, 0);
}

// Free takes precedence: with both flags set the row equals the plain free one, with no reward
// badge, no ad and no way to decline even after the delay. The sticker belongs to the direct offer
// alone, where neither flag is set.
INSTANTIATE_TEST_SUITE_P(Configurations, VIPOfferConfigurationTest,
                         testing::Values(OfferCase{"Free", true, false, false, false, false, false},
                                         OfferCase{"FreeWinsOverTheRewardAd", true, true, false, false, false, false},
                                         OfferCase{"AfterARewardAd", false, true, false, true, true, true},
                                         OfferCase{"Direct", false, false, true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VIPSellButtonTest, ARefusedRewardAdStartsNothingAndLeavesTheOfferWithItsNoThanks) {
    Configure(false, true);
    // Set before the press, since the double answers at once.
    m_ads->result = VideoResult::Skipped;
    Show();
    RunFor(NO_THANKS_DELAY_MS / 1000.0f + 0.1f);
    m_button->OnStartChopperPressed();
    RunFrames(2);
    // A skipped ad is not a refusal of the offer: it stays open with its no-thanks button, and no
    // decline is raised.
    EXPECT_TRUE(m_offer->activeSelf());
    EXPECT_TRUE(m_parts.noThanks->activeSelf());
    EXPECT_EQ(m_declined, 0);
}

TEST_F(VIPSellButtonTest, NoThanksLetsTheHelicopterGoAndHidesTheOfferWithItsBlurb) {
    Configure(false, false);
    Show();
    RunFor(NO_THANKS_DELAY_MS / 1000.0f + 0.1f);
    m_button->OnNoThanksPressed();
    EXPECT_EQ(m_declined, 1);
    EXPECT_FALSE(m_offer->activeSelf());
    // activeSelf reads the blurb's own flag, so hiding the parent offer would not be enough; the
    // blurb has to be switched off itself.
    EXPECT_FALSE(m_parts.speechBlurb->activeSelf());
}

}  // namespace
