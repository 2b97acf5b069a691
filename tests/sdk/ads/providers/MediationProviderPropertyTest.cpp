// Random scripts of the mediation SDK (fill, revenue, load and show errors, impressions, the order
// and timing of the reward and the close) under random show requests and pauses: every show the
// provider takes on ends in exactly one outcome, and with fill the provider gets its ads back.

#include <string>

#include <gtest/gtest.h>

#include "tests/sdk/ads/RandomMediationScripts.h"
#include "tests/sdk/ads/providers/MediationProviderTest.h"

namespace {

using vendors::mediation::FullScreenScript;
using vendors::mediation::MediationSdk;
using ZRAds::Ads::AdsProviderBase;

constexpr int REQUESTS = 3000;

// Shows taken on and outcomes seen, per format; an outcome without a show counts as a fault.
struct Ledger {
    int shows = 0;
    int outcomes = 0;
    int strayOutcomes = 0;

    void Outcome() {
        if (outcomes == shows)
            ++strayOutcomes;
        else
            ++outcomes;
    }
};

class MediationProviderPropertyTest : public zrtest::MediationProviderTest {
protected:
    FullScreenScript RandomScript() { return m_scripts.Next(); }
    int Between(int low, int high) { return m_scripts.Between(low, high); }

    zrtest::RandomMediationScripts m_scripts{20241228};
};

TEST_F(MediationProviderPropertyTest, EveryShowTakenOnEndsInExactlyOneOutcome) {
    Ledger interstitials;
    Ledger rewarded;
    std::vector<ZRCore::Subscription> outcomes;
    outcomes.push_back(AdsProviderBase::OnInterstitialAdFinishedEvent().Subscribe(
        [&interstitials](const std::optional<std::string>&) { interstitials.Outcome(); }));
    outcomes.push_back(AdsProviderBase::OnInterstitialAdShowFailedEvent().Subscribe(
        [&interstitials](const std::string&) { interstitials.Outcome(); }));
    outcomes.push_back(
        AdsProviderBase::OnRewardedVideoAdRewardedEvent().Subscribe([&rewarded] { rewarded.Outcome(); }));
    outcomes.push_back(AdsProviderBase::OnRewardedVideoAdSkippedEvent().Subscribe([&rewarded] { rewarded.Outcome(); }));
    outcomes.push_back(AdsProviderBase::OnRewardedVideoAdShowFailedEvent().Subscribe(
        [&rewarded](int, const std::string&) { rewarded.Outcome(); }));
    Start();

    for (int request = 0; request < REQUESTS; ++request) {
        MediationSdk::SetInterstitialScript(RandomScript());
        MediationSdk::SetRewardedVideoScript(RandomScript());
        switch (Between(0, 3)) {
            case 0:
                m_provider.ShowInterstitial("level_end", [&interstitials] { ++interstitials.shows; });
                break;
            case 1:
                m_provider.ShowRewardedVideo("shop", [&rewarded] { ++rewarded.shows; });
                break;
            case 2:
                m_provider.OnApplicationPause(true);
                m_provider.OnApplicationPause(false);
                break;
            default:
                break;
        }
        RunFrames(Between(1, 40));
    }
    // Every script fills from now on: what is still on screen ends and both formats load again.
    FullScreenScript fill;
    MediationSdk::SetInterstitialScript(fill);
    MediationSdk::SetRewardedVideoScript(fill);
    RunFor(70.0f);

    EXPECT_GT(interstitials.shows, REQUESTS / 8);
    EXPECT_GT(rewarded.shows, REQUESTS / 8);
    EXPECT_EQ(interstitials.outcomes, interstitials.shows);
    EXPECT_EQ(rewarded.outcomes, rewarded.shows);
    EXPECT_EQ(interstitials.strayOutcomes, 0);
    EXPECT_EQ(rewarded.strayOutcomes, 0);
    EXPECT_TRUE(m_provider.IsInterstitialReady());
    EXPECT_TRUE(m_provider.IsRewardedVideoAvailable("shop"));
}

}  // namespace
