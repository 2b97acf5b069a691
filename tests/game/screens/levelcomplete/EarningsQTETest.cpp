/*
 * Checks the swinging needle that multiplies a level's reward. The fixture builds the dial by hand
 * and sets its settings; Start() places the tip, configures a reward of 400 and waits for the
 * collect button. Tests then press the video or collect button and compare the recorded finishes,
 * each an amount and a multiplier. A saved count of needles, which outlives a single Config,
 * decides when a collect at the centre opens the pop-up instead of paying.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/BucketGameplay.h"
#include "game/screens/levelcomplete/EarningsQTE.h"
#include "game/screens/popups/QuickTimeEventRewardPopup.h"
#include "game/screens/popups/QuickTimeEventRewardPopupTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/UI/TemplateParts.h"
#include "tests/game/screens/levelcomplete/LevelCompleteFixture.h"

namespace {

using Parts = ZRCore::UI::TemplateParts;
using VideoResult = ZRAds::Ads::AdsManager::VideoResult;

// A dial whose labels stand one unit apart on a line, from x = -2 to 2, and a needle tip that the
// test places; the needle itself turns apart from it.
class EarningsQTETest : public zrtest::LevelCompleteFixture {
protected:
    // The settings are started and the pop-up's template registered before a needle exists,
    // because a centre collect may open that pop-up.
    void SetUp() override {
        LevelCompleteFixture::SetUp();
        StartWithSettings(EARNINGS);
        MakeGameplayCanvas();
        QuickTimeEventRewardPopupTemplate::Register();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        Parts::AddRect(*canvas, {0.0f, 0.0f}, {1.0f, 1.0f});
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject& object = Parts::AddChild(*canvas, "EarningsQTE", {0.0f, 0.0f}, {1.0f, 1.0f});
        EarningsQTE::Parts parts;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& label = Parts::AddChild(object, "Mult" + std::to_string(i), {0.0f, 0.0f}, {0.0f, 0.0f});
            // Label i stands at x = i - 2, so the five run from -2 to 2 and index 2, the centre,
            // is at 0.
            label.transform()->SetLocalPosition({static_cast<float>(i - 2), 0.0f, 0.0f});
            parts.multiTexts.push_back(&Parts::AddLabel(label));
        }
        m_needle = Parts::AddChild(object, "Needle", {0.0f, 0.0f}, {0.0f, 0.0f}).transform();
        m_tip = Parts::AddChild(object, "Tip", {0.0f, 0.0f}, {0.0f, 0.0f}).transform();
        parts.needle = m_needle;
        parts.needleTip = m_tip;
        const auto rv = Parts::AddButton(object, "RVButton", {0.0f, 0.0f}, {1.0f, 0.5f});
        const auto collect = Parts::AddButton(object, "CollectButton", {0.0f, 0.5f}, {1.0f, 1.0f});
        parts.rvButton = &rv.button;
        parts.rvButtonText = &rv.label;
        parts.collectButton = &collect.button;
        parts.collectButtonText = &collect.label;
        m_qte = object.AddComponent<EarningsQTE>();
        m_qte->SetParts(parts);
        // The multipliers differ between neighbours, so a payment shows whether the tip was read
        // at the right label.
        m_settings.mults = {2, 3, 5, 3, 2};
        m_settings.collectButtonDelay = 1500;
        m_settings.adLocation = "reward_needle";
        m_settings.needleSpeed = 1.0f;
        m_settings.qtePopupEveryXTry = 3;
    }
    // A needle for a reward of 400, its tip over the label of that index, its collect shown.
    void Start(int label) {
        // The tip is placed before Config, so the first amount on the video button already belongs
        // to this label.
        PointAt(static_cast<float>(label));
        m_qte->Config(400, m_settings, [this](std::int64_t amount, int mult) { m_finishes.push_back({amount, mult}); });
        RunFor(1.1f);
    }
    // A fraction puts the tip between two labels: 2.5 gives x = 0.5, halfway between index 2 and
    // index 3.
    void PointAt(float label) const { m_tip->SetLocalPosition({label - 2.0f, 0.0f, 0.0f}); }
    static std::int64_t Count() { return BucketGameplay::GetQuteRewardPopUpShownCount(-1); }

    struct Finish {
        std::int64_t amount;
        int mult;
        // The defaulted comparison lets whole vectors of finishes be compared, so a second payment
        // also fails a test.
        bool operator==(const Finish&) const = default;
    };

    ZRVorna::EarningsQTESettings m_settings;
    EarningsQTE* m_qte = nullptr;
    engine::Transform* m_needle = nullptr;
    engine::Transform* m_tip = nullptr;
    std::vector<Finish> m_finishes;
};

// Five multipliers give 5 / 2 = 2 and four give 4 / 2 = 2. With an even count the centre is
// therefore the upper of the two middle labels.
TEST_F(EarningsQTETest, TheCentreIsHalfTheCountOfMultipliersRoundedDown) {
    m_qte->Config(400, m_settings, {});
    EXPECT_EQ(m_qte->CentreIndex(), 2);
    m_settings.mults = {2, 3, 4, 5};
    m_qte->Config(400, m_settings, {});
    EXPECT_EQ(m_qte->CentreIndex(), 2);
}

TEST_F(EarningsQTETest, ATipExactlyBetweenTwoLabelsTakesTheLowerIndex) {
    Start(0);
    // At x = 0.5 both labels are 0.5 away and index 2 wins the tie; at 2.6 index 3 is nearer, by
    // 0.4 against 0.6.
    PointAt(2.5f);
    EXPECT_EQ(m_qte->NearestLabel(), 2);
    PointAt(2.6f);
    EXPECT_EQ(m_qte->NearestLabel(), 3);
}

// p runs 0 to 1 and back every 2 units of time x speed; the needle turns from -70 to 70 degrees.
TEST_F(EarningsQTETest, TheNeedleSwingsOverItsRangeWithGameTime) {
    m_settings.needleSpeed = 0.5f;
    Start(0);
    // The start of a swing: t is a whole multiple of 4 s, plus 2 s to its top.
    const float top = std::ceil(engine::Time::time() / 4.0f) * 4.0f + 2.0f;
    // The helper runs up to an absolute time, so the calls must go forward. Euler angles are read
    // as 0 to 360 here, so one above 180 is turned negative: 290 becomes -70.
    const auto angleAt = [this](float time) {
        RunFor(time - engine::Time::time());
        const float z = m_needle->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    EXPECT_NEAR(angleAt(top), 70.0f, 1.0f);
    // At half speed the needle takes 2 seconds for its 140 degrees, so 1 second after the top it
    // passes the middle.
    EXPECT_NEAR(angleAt(top + 1.0f), 0.0f, 2.0f);
    EXPECT_NEAR(angleAt(top + 2.0f), -70.0f, 1.0f);
}

TEST_F(EarningsQTETest, AWatchedVideoPaysTheMultiplierUnderTheTipAndTheCollectLabelFollowsTheReward) {
    Start(1);
    EXPECT_EQ(Label("/RVButton"), "1200");
    // The video button first offers 400 x 3 = 1200. Once the reward becomes 500, the payment must
    // use the new value: 500 x 3 = 1500.
    m_qte->UpdateEarnings(500);
    EXPECT_EQ(Label("/CollectButton"), "500");
    ASSERT_TRUE(Press("/RVButton"));
    EXPECT_EQ(m_finishes, (std::vector<Finish>{{1500, 3}}));
    EXPECT_EQ(m_qte->GetSelectedMult(), 3);
    EXPECT_EQ(m_ads->rewardLocations, std::vector<std::string>{"reward_needle"});
    EXPECT_FALSE(Press("/CollectButton")) << "a needle finishes once";
}

TEST_F(EarningsQTETest, AVideoThatDoesNotFinishSetsTheNeedleSwingingAgain) {
    Start(1);
    m_ads->rewardResult = VideoResult::Skipped;
    ASSERT_TRUE(Press("/RVButton"));
    EXPECT_TRUE(m_finishes.empty());
    const float before = m_needle->localEulerAngles().z;
    RunFor(0.3f);
    EXPECT_NE(m_needle->localEulerAngles().z, before);
    ASSERT_TRUE(Press("/CollectButton"));
    // A plain collect pays the reward unmultiplied and reports 0 as its multiplier.
    EXPECT_EQ(m_finishes, (std::vector<Finish>{{400, 0}}));
}

// With every third needle the centre collect offers the pop-up, and the count starts over.
TEST_F(EarningsQTETest, ThePopUpComesOnTheThirdNeedlesCentreCollectAndStartsTheCountOver) {
    // The count stands at 1 at first and each needle's collect raises it, to 2 and then 3. At 3,
    // the setting's value, the next centre collect opens the pop-up.
    for (const std::int64_t expected : {2, 3}) {
        Start(2);
        ASSERT_TRUE(Press("/CollectButton"));
        EXPECT_EQ(ZRCore::UI::PopUpBase::NumPopupsActive(), 0);
        EXPECT_EQ(Count(), expected);
    }
    // The first two collects have paid, so their finishes are dropped to show that the third pays
    // nothing until the pop-up is answered.
    m_finishes.clear();
    Start(2);
    ASSERT_TRUE(Press("/CollectButton"));
    EXPECT_TRUE(m_finishes.empty());
    ASSERT_EQ(ZRCore::UI::PopUpBase::NumPopupsActive(), 1);
    RunFrames(1);
    // The claim offers the centre's multiplier: 400 x 5 = 2000.
    EXPECT_EQ(Label("/ClaimButton"), "2000");
    EXPECT_EQ(Label("/MissOutButton"), "") << "miss-out comes after its delay";
    RunFor(1.1f);
    EXPECT_EQ(Label("/MissOutButton"), "400");
    ASSERT_TRUE(Press("/ClaimButton"));
    EXPECT_EQ(m_finishes, (std::vector<Finish>{{2000, 5}}));
    EXPECT_EQ(Count(), 1);
    RunFor(1.0f);
    EXPECT_EQ(ZRCore::UI::PopUpBase::NumPopupsActive(), 0) << "its buttons close it";
}

TEST_F(EarningsQTETest, ACollectOffTheCentrePaysWhateverTheCount) {
    // The count is already at the pop-up's turn, but the tip is over index 1. The needle pays at
    // once and the count goes on to 4 without starting over.
    BucketGameplay::SetQuteRewardPopUpShownCount(3);
    Start(1);
    ASSERT_TRUE(Press("/CollectButton"));
    EXPECT_EQ(ZRCore::UI::PopUpBase::NumPopupsActive(), 0);
    EXPECT_EQ(m_finishes, (std::vector<Finish>{{400, 0}}));
    EXPECT_EQ(Count(), 4);
}

// The pop-up counts as shown: after a failed claim and its close, the next collect pays plainly.
TEST_F(EarningsQTETest, AfterTheMissOutTheNeedlePaysThePlainReward) {
    BucketGameplay::SetQuteRewardPopUpShownCount(3);
    Start(2);
    ASSERT_TRUE(Press("/CollectButton"));
    RunFor(1.1f);
    ASSERT_TRUE(Press("/MissOutButton"));
    // Missing out pays the same as a plain collect, 400 with a multiplier of 0, and the count has
    // still gone back to 1.
    EXPECT_EQ(m_finishes, (std::vector<Finish>{{400, 0}}));
    EXPECT_EQ(Count(), 1);
}

}  // namespace
