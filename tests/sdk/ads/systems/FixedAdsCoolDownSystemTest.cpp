/*
 * Checks the fixed interstitial cooldown rules through the cause they give for a refusal. Two
 * clocks are involved: m_sinceStart is what the start delay is measured on, while Advance moves
 * the time on which the reward, global and location cooldowns run. Ad events sent through AdEvents
 * start those cooldowns, and the settings from SetUp hold their lengths.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/ads/AdEvents.h"
#include "sdk/ads/systems/FixedAdsCoolDownSystem.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "tests/sdk/services/PlayerServicesFixture.h"

namespace {

using ZRAds::Ads::AdEvents;
using ZRAds::Ads::CoolDownAnswer;
using ZRAds::Ads::FixedAdsCoolDownSystem;

// Start delays 60 s (90 s on the first boot), reward cooldown 30 s, global cooldown 40 s; "open" has a
// 100 s cooldown and the ad-break pop-up, "closed" cannot show.
class FixedAdsCoolDownSystemTest : public zrtest::PlayerServicesFixture {
protected:
    void SetUp() override {
        PlayerServicesFixture::SetUp();
        CoreSettings().OverrideValues(R"({"ads": {
            "interstitial": {"startDelay": 60000, "startDelayFirst": 90000, "globalCooldown": 40000,
                "locations": [{"location": "open", "canShow": true, "cooldown": 100000, "enableAdBreakPopup": true},
                              {"location": "closed", "canShow": false}]},
            "rewardAds": {"interstitialCoolDown": 30000}}})");
        // Any boot but the first, so the 60 s start delay applies unless a test sets the count
        // itself.
        ZRCore::SaveData::BucketUseStats::SetBootCount(2);
    }

    [[nodiscard]] CoolDownAnswer Check(const std::string& location, bool consecutive = false, bool skip = false) {
        return m_rules.CheckIntLocationAndCoolDown(location, consecutive, 0.0, false, skip);
    }
    [[nodiscard]] std::string Cause(const std::string& location, bool consecutive = false, bool skip = false) {
        const CoolDownAnswer answer = Check(location, consecutive, skip);
        return answer.canShow ? "yes" : answer.rejectionCause;
    }

    // 100 s is past both start delays, so tests that leave this alone only meet the later rules.
    // The callback below reads it at the time of a check, so a test may change it between checks.
    std::int64_t m_sinceStart = 100'000;
    FixedAdsCoolDownSystem m_rules{[this] { return m_sinceStart; }};
};

TEST_F(FixedAdsCoolDownSystemTest, StartDelaysMustBeStrictlyPassedAndTheFirstBootsOnlyOnBootOne) {
    struct Case {
        int boot;
        std::int64_t sinceStart;
        const char* expected;
    };
    // The limits themselves, 60,000 and 90,000 ms, still refuse and one millisecond more passes.
    // Boot 7 shows that later boots use the same delay as boot 2.
    for (const Case& c : std::vector<Case>{{1, 60'000, "START_DELAY"},
                                           {1, 90'000, "START_DELAY"},
                                           {1, 90'001, "yes"},
                                           {2, 60'000, "START_DELAY"},
                                           {2, 60'001, "yes"},
                                           {7, 60'001, "yes"}}) {
        ZRCore::SaveData::BucketUseStats::SetBootCount(c.boot);
        m_sinceStart = c.sinceStart;
        EXPECT_EQ(Cause("open"), c.expected) << "boot " << c.boot << " at " << c.sinceStart << " ms";
    }
}

TEST_F(FixedAdsCoolDownSystemTest, CooldownsMustBeStrictlyPassed) {
    AdEvents::SendRewardAdShownEvent("reward_bribe");
    Advance(30'000);
    EXPECT_EQ(Cause("open"), "REWARD_AD_COOLDOWN");
    Advance(1);
    EXPECT_EQ(Cause("open"), "yes");

    // The reward cooldown is over and this location is not "open", so only the global cooldown can
    // refuse.
    AdEvents::SendInterstitialAdShownEvent("elsewhere");
    Advance(40'000);
    EXPECT_EQ(Cause("open"), "GLOBAL_COOLDOWN");
    Advance(1);
    EXPECT_EQ(Cause("open"), "yes") << "the first show at a location ignores its cooldown";

    AdEvents::SendInterstitialAdShownEvent("open");
    // 100 s also outlasts the 40 s global cooldown, which leaves the location's own as the only
    // cause.
    Advance(100'000);
    EXPECT_EQ(Cause("open"), "LOCATION_COOLDOWN");
    Advance(1);
    EXPECT_EQ(Cause("open"), "yes");
}

TEST_F(FixedAdsCoolDownSystemTest, TheFirstFailingRuleNamesTheCause) {
    m_sinceStart = 1'000;
    AdEvents::SendRewardAdShownEvent("reward_bribe");
    // A cross promotion starts the global cooldown and that of its location, as the causes for
    // "closed" and "open" further down show.
    AdEvents::SendCrossPromotionAdShownEvent("open");
    EXPECT_EQ(Cause("unknown"), "START_DELAY");
    EXPECT_EQ(Cause("closed", false, true), "LOCATION_DISABLED") << "skipping the cooldowns skips the timing";
    EXPECT_EQ(Cause("open", false, true), "yes");
    m_sinceStart = 100'000;
    EXPECT_EQ(Cause("closed"), "REWARD_AD_COOLDOWN");
    // Ends the 30 s reward cooldown but not the 40 s global one, which started at the same moment.
    Advance(30'001);
    EXPECT_EQ(Cause("closed"), "GLOBAL_COOLDOWN");
    EXPECT_EQ(Cause("closed", true), "LOCATION_DISABLED") << "a consecutive ad is exempt from the global cooldown";
    EXPECT_EQ(Cause("unknown", true), "LOCATION_NOT_FOUND");
    EXPECT_EQ(Cause("open", true), "LOCATION_COOLDOWN") << "but not from the location's";

    CoreSettings().OverrideValues(R"({"ads": {"interstitial": {"locations": []}}})");
    EXPECT_EQ(Cause("open", true, true), "LOCATION_NOT_FOUND") << "an empty list comes before everything";
    EXPECT_TRUE(m_sdkLog.Contains("No interstitial ad locations set in game settings"));
}

TEST_F(FixedAdsCoolDownSystemTest, TheLocationTellsWhetherItWantsTheAdBreakPopup) {
    EXPECT_TRUE(Check("open").canShowAdBreakPopup);
    // The settings of "closed" do not mention the pop-up, so a missing flag counts as false.
    EXPECT_FALSE(Check("closed").canShowAdBreakPopup);
}

TEST_F(FixedAdsCoolDownSystemTest, ADisposedSetRecordsNothing) {
    m_rules.Dispose();
    AdEvents::SendRewardAdShownEvent("reward_bribe");
    // Had the event been recorded, the answer would be REWARD_AD_COOLDOWN, since no time has
    // passed since it.
    EXPECT_EQ(Cause("open"), "yes");
}

}  // namespace
