/*
 * Plays the ad-break pop-up through the whole ads stack: a test opens a break with its own
 * settings and balance, presses buttons by their text, lets time pass and checks ads shown, money
 * paid and requests ended. OpenBreak is the common entry and relies on the fixture's "break"
 * location, which has the pop-up enabled. Two parameterised suites cover the amounts and the paths
 * through the pop-up; single tests cover the delay, missing rewards, a failing video and the
 * background colour.
 */
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/vendors/mediation/MediationSdk.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/UI/AdBreakPopup.h"
#include "sdk/ads/systems/AdSystemBase.h"
#include "sdk/core/Events/CoreEvents.h"
#include "tests/sdk/ads/AdsStackFixture.h"

namespace {

using vendors::mediation::MediationSdk;
using ZRAds::UI::AdBreakPopup;

class AdBreakPopupTest : public zrtest::AdsStackFixture {
protected:
    // The break's settings, a balance, then an interstitial request at the break's location.
    void OpenBreak(const std::string& breakSettings, std::int64_t balance) {
        // The argument must be a complete JSON object, as it is inserted unquoted. Settings and
        // balance are in place before the request, because the pop-up's amounts depend on both.
        CoreSettings().OverrideValues(R"({"ads": {"adsBreakPopup": )" + breakSettings + "}}");
        m_bank.OverrideMoney(balance, CURRENCY);
        RequestInterstitial("break");
        // Gives the pop-up a frame to appear, so callers can look for its texts and buttons at
        // once.
        RunFrames(1);
    }
    [[nodiscard]] static bool Shows(const std::string& text) {
        // Compares whole texts, so looking for "5" is not satisfied by a button that reads "50".
        for (const auto& visible : engine::ui::Inspector::VisibleTexts())
            if (visible.text == text) return true;
        return false;
    }
    // Null when no pop-up exists, which is how a test sees that the break has closed.
    [[nodiscard]] static AdBreakPopup* PopupOnScreen() { return engine::Object::FindObjectOfType<AdBreakPopup>(); }
    [[nodiscard]] static std::size_t Shown(std::string_view call) { return MediationSdk::Calls(call).size(); }
};

// ---- Pay-outs: a share of the balance in tens, halves to even, never below the minimum ---------

struct Payout {
    // The amounts are texts because they are compared with the labels on screen; the test converts
    // the smaller one to a number to check the balance.
    std::int64_t balance;
    const char* interstitial;
    const char* rewarded;
};

class AdBreakPayoutTest : public AdBreakPopupTest, public ::testing::WithParamInterface<Payout> {};

TEST_P(AdBreakPayoutTest, TheRewardButtonOffersTheLargerAmountAndNoThanksPaysTheSmaller) {
    const Payout& payout = GetParam();
    OpenBreak(R"({"enableRVOption": true})", payout.balance);
    EXPECT_TRUE(Shows(payout.rewarded));
    EXPECT_FALSE(Shows("No, thanks")) << "shown only after its delay";

    // The refusal button is absent when the break opens and must be there after 3.1 seconds.
    RunFor(3.1f);
    ASSERT_TRUE(engine::ui::Inspector::Click("No, thanks"));
    // Checked straight after the click with no frame in between, so the money is paid on the press
    // and not when the ad closes.
    EXPECT_EQ(Balance(), payout.balance + std::stoll(payout.interstitial));
    EXPECT_EQ(Shown("ShowInterstitial"), 1u);
    // The request ends only after the interstitial has closed, so the ad gets a second to do so.
    RunFor(1.0f);
    EXPECT_EQ(m_interstitialsFinished, 1);
}

// The figures fit a tenth of the balance for the interstitial and a fifth for the video. For 1234
// these are 123.4 and 246.8, which round to 120 and 250. For 250 the tenth is 25, or 2.5 tens, and
// the half goes to the even 2, giving 20. A balance of 0 gets the minimums 5 and 10.
INSTANTIATE_TEST_SUITE_P(Balances, AdBreakPayoutTest,
                         ::testing::Values(Payout{1234, "120", "250"}, Payout{250, "20", "50"}, Payout{0, "5", "10"}));

// ---- The four paths ------------------------------------------------------------------------------

struct BreakPath {
    // Also becomes the end of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    const char* settings;
    // What the player does once the pop-up is up; empty: nothing.
    const char* press;
    // The expected outcome: which ad is shown and how much is paid. A paid value of 0 also means
    // that no amount is announced.
    bool interstitial;
    bool rewarded;
    std::int64_t paid;
};

// GoogleTest finds this by argument-dependent lookup and prints the path's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const BreakPath& path, std::ostream* out) { *out << path.name; }

class AdBreakPathTest : public AdBreakPopupTest, public ::testing::WithParamInterface<BreakPath> {};

TEST_P(AdBreakPathTest, EachPathShowsItsAdPaysOnceAndEndsTheRequestOnce) {
    const BreakPath& path = GetParam();
    std::vector<std::int64_t> announced;
    // The handler writes to announced by reference. Declared after it, the subscription is
    // destroyed first.
    const ZRCore::Subscription breaks = ZRAds::Ads::AdEvents::AdBreakFinishedEvent().Subscribe(
        [&announced](std::int64_t amount) { announced.push_back(amount); });
    OpenBreak(path.settings, 1234);
    if (*path.press != '\0') {
        ASSERT_TRUE(engine::ui::Inspector::Click(path.press));
        // The result is ignored, since the first press may already have removed the button.
        engine::ui::Inspector::Click(path.press);  // a second press changes nothing
    }
    RunFor(3.0f);
    // On the paths that have already ended, this press must not pay or finish the request a second
    // time.
    ZRCore::Events::CoreEvents::SendSystemBackPressedEvent();  // ends a break that waits for nothing
    RunFor(1.0f);

    EXPECT_EQ(Shown("ShowInterstitial"), path.interstitial ? 1u : 0u);
    EXPECT_EQ(Shown("ShowRewardedVideo"), path.rewarded ? 1u : 0u);
    EXPECT_EQ(Balance(), 1234 + path.paid);
    // A break without a reward must send no event at all, not an event with amount 0.
    EXPECT_EQ(announced, path.paid ? std::vector<std::int64_t>{path.paid} : std::vector<std::int64_t>{});
    EXPECT_EQ(m_interstitialsFinished, 1);
    EXPECT_EQ(PopupOnScreen(), nullptr);
    EXPECT_FALSE(ZRAds::Ads::AdSystemBase::IsAdShowing());
}

// With the balance of 1234, paths through the interstitial pay 120 and the video pays 250. The
// last row offers a video without a reward and nobody presses anything, so the back press ends it
// with no ad and no payment.
INSTANTIATE_TEST_SUITE_P(
    Settings, AdBreakPathTest,
    ::testing::Values(BreakPath{"Automatic", "{}", "", true, false, 120},
                      BreakPath{"Collect", R"({"enableCollectButton": true})", "Collect", true, false, 120},
                      BreakPath{"RewardedVideo", R"({"enableRVOption": true})", "250", false, true, 250},
                      BreakPath{"NoRewardOffered", R"({"enableRVOption": true, "noRewardOffered": true})", "", false,
                                false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdBreakPopupTest, TheAutomaticBreakStartsTheInterstitialAfterItsDelay) {
    // 1000 ms fall between the two checks: no interstitial after 0.9 seconds, one after 1.1. The
    // balance of 0 makes the pay-out the minimum of 5.
    OpenBreak(R"({"autoplayIntAfterMs": 1000})", 0);
    EXPECT_TRUE(Shows("5"));
    RunFor(0.9f);
    EXPECT_EQ(Shown("ShowInterstitial"), 0u);
    RunFor(0.2f);
    EXPECT_EQ(Shown("ShowInterstitial"), 1u);
    EXPECT_EQ(Balance(), 5);
}

TEST_F(AdBreakPopupTest, WithoutARewardTheCollectButtonOnlyContinues) {
    OpenBreak(R"({"enableCollectButton": true, "noRewardOffered": true})", 1234);
    // The button reads "Continue" here and not "Collect"; it still starts the interstitial, but
    // the balance stays at 1234.
    ASSERT_TRUE(engine::ui::Inspector::Click("Continue"));
    EXPECT_EQ(Shown("ShowInterstitial"), 1u);
    EXPECT_EQ(Balance(), 1234);
}

// A video that fails explains itself, pays nothing and still ends the interstitial request.
TEST_F(AdBreakPopupTest, AFailedRewardedVideoOpensTheInfoPopUpAndEndsTheRequest) {
    vendors::mediation::FullScreenScript failing;
    // The error is set for showing, not for loading, so the video can still be offered at 250 and
    // fails only after the press.
    failing.showError = vendors::mediation::MediationError{2, "gone"};
    MediationSdk::SetRewardedVideoScript(failing);
    OpenBreak(R"({"enableRVOption": true})", 1234);
    ASSERT_TRUE(engine::ui::Inspector::Click("250"));
    RunFor(1.0f);
    EXPECT_TRUE(Shows("There is no video to watch right now. Please try again later."));
    EXPECT_EQ(Balance(), 1234);
    EXPECT_EQ(m_interstitialsFinished, 1);
    // The failed video is not replaced by an interstitial.
    EXPECT_EQ(Shown("ShowInterstitial"), 0u);
}

TEST_F(AdBreakPopupTest, TheSettingsColourTintsTheBackgroundOnlyWithoutItsOwnHash) {
    struct Case {
        const char* colour;
        engine::Color expected;
    };
    // The hex pairs become fractions of 255, so 0x89, or 137, gives about 0.537. The transparency
    // setting of 50 gives an alpha of 0.5. With its own hash the colour is not applied and the
    // background stays opaque white.
    const engine::Color cornflower(0x89 / 255.0f, 0xCF / 255.0f, 0xF0 / 255.0f, 0.5f);
    for (const Case c : {Case{"#89CFF0", engine::Color::white()}, Case{"89CFF0", cornflower}}) {
        SCOPED_TRACE(c.colour);
        OpenBreak(std::string(R"({"enableCollectButton": true, "backgroundTransparency": 50, "backgroundColorHexCode": ")") +
                      c.colour + "\"}",
                  0);
        AdBreakPopup* popup = PopupOnScreen();
        ASSERT_NE(popup, nullptr);
        const engine::Color colour = popup->transform()->Find("Background")->GetComponent<engine::ui::Image>()->color();
        EXPECT_NEAR(colour.r, c.expected.r, 1e-3);
        EXPECT_NEAR(colour.g, c.expected.g, 1e-3);
        EXPECT_NEAR(colour.b, c.expected.b, 1e-3);
        EXPECT_NEAR(colour.a, c.expected.a, 1e-3);
        // Ends this break and lets its interstitial close, so the next case opens a new pop-up and
        // does not find this one.
        ASSERT_TRUE(engine::ui::Inspector::Click("Collect"));
        RunFor(1.0f);
    }
}

}  // namespace
