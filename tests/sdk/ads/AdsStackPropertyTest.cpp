// The whole ads stack over random scripts of the mediation stand-in (fill or no fill, revenue,
// load and show errors, the reward and the close in either order and timing) under random requests
// of both full-screen formats through the facade, pauses and closes of the clear-ad overlay. After
// each round has settled, every request has ended exactly once and no ad is marked as showing; a
// rewarded video that was ready when a round's first request asked for it ends as its script says.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vendors/mediation/MediationSdk.h"
#include "sdk/ads/UI/ClearAdPopUp.h"
#include "sdk/ads/VideoResult.h"
#include "sdk/ads/providers/ISRewardVideosProvider.h"
#include "sdk/ads/systems/AdSystemBase.h"
#include "tests/sdk/ads/AdsStackFixture.h"
#include "tests/sdk/ads/RandomMediationScripts.h"

namespace {

using vendors::mediation::FullScreenScript;
using vendors::mediation::MediationError;
using vendors::mediation::MediationSdk;
using vendors::mediation::RewardOrder;
using ZRAds::Ads::VideoResult;

constexpr int ROUNDS = 150;
// Long enough for the waiting overlay to give up, the ad-break pop-up to start its interstitial and
// every scripted ad to close.
constexpr float SETTLE_SECONDS = 8.0f;

class AdsStackPropertyTest : public zrtest::AdsStackFixture {
protected:
    FullScreenScript RandomScript() { return m_scripts.Next(); }
    bool Chance(double probability) { return m_scripts.Chance(probability); }
    int Between(int low, int high) { return m_scripts.Between(low, high); }

    // How a rewarded video shown under the script ends.
    [[nodiscard]] static VideoResult ScriptedResult(const FullScreenScript& script) {
        if (script.showError)
            return script.showError->code == MediationError::NO_INTERNET ? VideoResult::FailedNoInternet
                                                                          : VideoResult::Failed;
        const float gapSeconds = static_cast<float>(script.rewardGapFrames) / 60.0f;
        switch (script.rewardOrder) {
            case RewardOrder::RewardThenClose: return VideoResult::Finished;
            case RewardOrder::CloseThenReward:
                return gapSeconds < ZRAds::Ads::ISRewardVideosProvider::SKIP_WAIT_SECONDS ? VideoResult::Finished
                                                                                           : VideoResult::Skipped;
            case RewardOrder::CloseWithoutReward: return VideoResult::Skipped;
        }
        return VideoResult::Failed;
    }

    void RequestInterstitialSomewhere() {
        const std::size_t id = m_interstitials.size();
        m_interstitials.push_back(0);
        Advance(1);  // cooldowns of 0 ms must be strictly passed
        ZRCore::Umbrella::Ads()->ShowInterstitialAd(Chance(0.5) ? "open" : "break", [this, id] { ++m_interstitials[id]; });
    }
    std::size_t RequestReward() {
        const std::size_t id = m_rewards.size();
        m_rewards.emplace_back();
        ZRCore::Umbrella::Ads()->ShowRewardAd("reward_test",
                                              [this, id](VideoResult result) { m_rewards[id].push_back(result); });
        return id;
    }

    zrtest::RandomMediationScripts m_scripts{20261228};
    std::vector<int> m_interstitials;
    std::vector<std::vector<VideoResult>> m_rewards;
};

TEST_F(AdsStackPropertyTest, EveryRequestEndsOnceTheFlagEndsClearAndARewardEndsAsScripted) {
    int checkedRewards = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const FullScreenScript rewarded = RandomScript();
        MediationSdk::SetInterstitialScript(RandomScript());
        MediationSdk::SetRewardedVideoScript(rewarded);
        RunFrames(Between(0, 6));

        // The round's first request, when it is a rewarded video that is ready, and nothing touched it.
        struct Expectation {
            std::size_t request;
            VideoResult result;
        };
        std::optional<Expectation> expected;
        bool firstRequest = true;
        for (int step = Between(1, 4); step > 0; --step) {
            switch (Between(0, 4)) {
                case 0:
                    RequestInterstitialSomewhere();
                    expected.reset();
                    firstRequest = false;
                    break;
                case 1: {
                    const bool ready = MediationSdk::IsRewardedVideoAvailable();
                    const std::size_t request = RequestReward();
                    expected.reset();
                    if (firstRequest && ready) expected = Expectation{request, ScriptedResult(rewarded)};
                    firstRequest = false;
                    break;
                }
                case 2:
                    m_stack->Manager().DoOnApplicationPause(true);
                    RunFrames(Between(1, 30));
                    m_stack->Manager().DoOnApplicationPause(false);
                    break;
                case 3:
                    ZRAds::UI::ClearAdPopUp::ClosePopUp();
                    expected.reset();
                    break;
                default: RunFrames(Between(1, 40)); break;
            }
        }
        RunFor(SETTLE_SECONDS);

        for (std::size_t id = 0; id < m_interstitials.size(); ++id)
            ASSERT_EQ(m_interstitials[id], 1) << "interstitial request " << id;
        for (std::size_t id = 0; id < m_rewards.size(); ++id)
            ASSERT_EQ(m_rewards[id].size(), 1u) << "rewarded request " << id;
        ASSERT_FALSE(ZRAds::Ads::AdSystemBase::IsAdShowing());
        if (expected) {
            EXPECT_EQ(m_rewards[expected->request].front(), expected->result);
            ++checkedRewards;
        }
    }
    EXPECT_GT(checkedRewards, ROUNDS / 10) << "the scripts must reach the rewarded results often enough";
}

}  // namespace
