#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/vendors/mediation/MediationSdk.h"
#include "sdk/ads/UI/ClearAdPopUp.h"
#include "sdk/ads/VideoResult.h"
#include "sdk/ads/systems/AdSystemBase.h"
#include "tests/sdk/ads/AdsStackFixture.h"

namespace {

using ZRAds::UI::ClearAdPopUp;

std::vector<ClearAdPopUp*> OverlaysOnScreen() { return engine::Object::FindObjectsOfType<ClearAdPopUp>(); }

class ClearAdPopUpTest : public zrtest::AdsStackFixture {};

// Both ads stay on screen long enough for their overlays to come.
TEST_F(ClearAdPopUpTest, TheRewardedOverlayClosesTheInterstitialOneWhichEndsItsRequest) {
    vendors::mediation::FullScreenScript lasting;
    lasting.loadDelayFrames = 0;
    lasting.closeDelayFrames = 600;
    vendors::mediation::MediationSdk::SetInterstitialScript(lasting);
    vendors::mediation::MediationSdk::SetRewardedVideoScript(lasting);
    RequestInterstitial("open");
    RunFor(0.6f);
    ASSERT_EQ(OverlaysOnScreen().size(), 1u);

    std::vector<ZRAds::Ads::VideoResult> rewards;
    ZRCore::Umbrella::Ads()->ShowRewardAd("reward_test",
                                          [&rewards](ZRAds::Ads::VideoResult result) { rewards.push_back(result); });
    RunFor(1.0f);  // the new overlay, then the outro of the one it closes
    EXPECT_EQ(m_interstitialsFinished, 1) << "through the closed overlay's callback";
    EXPECT_EQ(OverlaysOnScreen().size(), 1u);
    EXPECT_TRUE(rewards.empty()) << "the video still plays";
    EXPECT_TRUE(ZRAds::Ads::AdSystemBase::IsAdShowing()) << "the interstitial's end leaves the video's mark";

    RunFor(10.0f);
    EXPECT_EQ(rewards, std::vector{ZRAds::Ads::VideoResult::Finished});
    EXPECT_EQ(m_interstitialsFinished, 1);
    EXPECT_FALSE(ZRAds::Ads::AdSystemBase::IsAdShowing());
}

// Without an outro a close calls back at once, which shows what a late close would do.
class ClearAdPopUpAloneTest : public zrtest::AdsStackFixture {
protected:
    void SetUp() override {
        AdsStackFixture::SetUp();
        m_template = engine::TemplateRegistry::Register(
            "Tests/BareClearAdOverlay", [](engine::GameObject& root) { root.AddComponent<ClearAdPopUp>(); });
    }
    ClearAdPopUp* Show(int& closes) {
        return ZRCore::UI::PopUpBase::ShowPopup<ClearAdPopUp>(m_template, [&closes] { ++closes; }, false);
    }

    engine::TemplateRef m_template;
};

TEST_F(ClearAdPopUpAloneTest, ANewOverlayClosesTheOneOnScreenThroughItsClosePath) {
    int firstCloses = 0;
    int secondCloses = 0;
    Show(firstCloses);
    Show(secondCloses);
    EXPECT_EQ(firstCloses, 1);
    ClearAdPopUp::ClosePopUp();
    EXPECT_EQ(secondCloses, 1);
    ClearAdPopUp::ClosePopUp();  // none on screen any more
    RunFrames(1);
    EXPECT_TRUE(OverlaysOnScreen().empty());
}

// The removal lands at the end of the frame; an overlay made before then must leave it alone.
TEST_F(ClearAdPopUpAloneTest, ARemovedOverlayNeverCallsBackEvenWhenAnotherComesInTheSameFrame) {
    int removedCloses = 0;
    int laterCloses = 0;
    Show(removedCloses)->Remove();
    Show(laterCloses);
    RunFrames(1);
    EXPECT_EQ(removedCloses, 0);
    EXPECT_EQ(OverlaysOnScreen().size(), 1u);
}

}  // namespace
