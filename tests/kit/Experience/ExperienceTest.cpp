/*
 * Follows experience from the rules for levels, through the manager that announces and saves it,
 * to the widget that draws it. The first tests call Experience directly, with targets that are
 * either per level or running totals. The later ones grant through ExperienceManager, whose static
 * events and instance connect the parts, so an experience object must exist before the manager is
 * used or a widget is shown.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Experience/ExpData.h"
#include "kit/Experience/Experience.h"
#include "kit/Experience/ExperienceManager.h"
#include "kit/Experience/ExperienceWidget.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/kit/KitSaveDataFixture.h"

namespace ZRGameplay {
namespace {

using engine::GameObject;

// Makes one level entry per target, in order, so the number of targets is the number of levels
// that can be completed.
std::shared_ptr<const ExpData> Table(std::vector<int> targets) {
    auto data = std::make_shared<ExpData>();
    for (const int target : targets) data->levelData.push_back({target});
    return data;
}

class ExperienceTest : public zrtest::KitSaveDataFixture {
protected:
    // The experience on an object woken only once it is set up, as a scene object is.
    static Experience& MakeExperience(std::vector<int> targets, bool accumulative, bool loopLastLevel = false,
                                      bool saveBetweenBoots = false) {
        GameObject* object = GameObject::Create("Experience");
        // Kept inactive while it is set up, so that waking finds the table and the flags in place.
        // Activated first, the components would wake without them.
        object->SetActive(false);
        auto* xp = object->AddComponent<Experience>();
        xp->SetXPData(Table(std::move(targets)));
        xp->SetAccumulativeXP(accumulative);
        xp->SetLoopLastLevel(loopLastLevel);
        object->AddComponent<ExperienceManager>()->SetSaveBetweenBoots(saveBetweenBoots);
        object->SetActive(true);
        return *xp;
    }
};

TEST_F(ExperienceTest, WithoutAccumulationTheExcessCarriesIntoTheNextLevel) {
    Experience& xp = MakeExperience({100, 150}, false);
    // 130 passes the target of 100 and leaves 30, which is then measured against 150 alone: 0.2.
    EXPECT_TRUE(xp.GiveXP(130));
    EXPECT_EQ(xp.Level(), 1);
    EXPECT_EQ(xp.CurrentXP(), 30);
    EXPECT_FLOAT_EQ(xp.CurrentXPNormalized(), 30.0f / 150.0f) << "the next level counts toward its own target";
}

// The targets are totals: 110 passes 100, and progress becomes (110 - 100) / (250 - 100) = 10 /
// 150.
TEST_F(ExperienceTest, AccumulatedTargetsAreTotalsAndTheTableEndStopsExperience) {
    Experience& xp = MakeExperience({100, 250}, true);
    EXPECT_FALSE(xp.GiveXP(50));
    EXPECT_FLOAT_EQ(xp.CurrentXPNormalized(), 0.5f);
    EXPECT_TRUE(xp.GiveXP(60));
    EXPECT_EQ(xp.Level(), 1);
    EXPECT_EQ(xp.CurrentXP(), 110) << "an accumulated total keeps the excess";
    EXPECT_FLOAT_EQ(xp.CurrentXPNormalized(), 10.0f / 150.0f) << "the next level counts from the last target";
    // 110 + 140 is exactly 250, so reaching a target is enough to complete the level.
    EXPECT_TRUE(xp.GiveXP(140));
    EXPECT_EQ(xp.Level(), 2);
    EXPECT_FALSE(xp.GiveXP(1000)) << "past the table's end nothing is given";
    EXPECT_EQ(xp.CurrentXP(), 250);
}

TEST_F(ExperienceTest, ALoopingLastLevelRepeatsItsTarget) {
    // The table has one entry, yet two grants of 100 reach level 2, as the last target is used
    // again.
    Experience& xp = MakeExperience({100}, false, true);
    EXPECT_TRUE(xp.GiveXP(100));
    EXPECT_TRUE(xp.GiveXP(100));
    EXPECT_EQ(xp.Level(), 2);
}

TEST_F(ExperienceTest, TheManagerAnnouncesGrantsAndKeepsTheLevelAcrossARestart) {
    MakeExperience({100, 150}, false, false, true);
    std::vector<float> progress;
    std::vector<int> levels;
    const auto xpChanged = ExperienceManager::XPChanged().Subscribe([&](float value) { progress.push_back(value); });
    const auto levelUp = ExperienceManager::LevelUp().Subscribe([&](int level) { levels.push_back(level); });
    ExperienceManager::Instance()->GiveXP(50);
    ExperienceManager::Instance()->GiveXP(80);
    // The second grant brings 130 of 100. It is announced as a full bar of 1, not as the 30 / 150
    // already reached in the next level.
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(levels, std::vector<int>{1});
    // Must come before the restart: the experience made afterwards is new, so its level 1 and 30
    // points can come only from what is saved here.
    ZRCore::Umbrella::Core()->SaveBucketData();

    Restart<ExperienceManager>();
    MakeExperience({100, 150}, false, false, true);
    EXPECT_EQ(ExperienceManager::Instance()->Level(), 1);
    EXPECT_EQ(ExperienceManager::Instance()->CurrentXP(), 30);
}

TEST_F(ExperienceTest, TheWidgetStepsTheFillTowardTheProgressAndRestartsAfterALevelUp) {
    MakeExperience({100, 200}, false);
    GameObject* bar = GameObject::Create("Bar");
    bar->SetActive(false);
    auto* image = bar->AddComponent<engine::ui::Image>();
    auto* level = bar->AddComponent<engine::ui::Text>();
    auto* widget = bar->AddComponent<ExperienceWidget>();
    widget->SetProgressImage(image);
    widget->SetTexts(level, nullptr);
    widget->SetAffixes("Lv", "!");
    widget->SetAnimation(4, 0.25f, 0.1f);
    bar->SetActive(true);
    // The level counts from 0 but is shown from 1, with a space between it and each affix.
    EXPECT_EQ(level->text(), "Lv 1 !");
    int ended = 0;
    const auto subscription = widget->ProgressAnimationEnded().Subscribe([&] { ++ended; });

    // The goal is 80 / 100 = 0.8. The steps go 0.8 / 4 = 0.2, then 0.6 / 4 = 0.15, then 0.45 / 4 =
    // 0.1125. The next quarter would be about 0.084, so the minimum of 0.1 takes over until the
    // last 0.0375.
    ExperienceManager::Instance()->GiveXP(80);
    // A quarter of the distance left each beat, at least 0.1, and the last bit in one jump.
    const std::vector<float> expected{0.2f, 0.35f, 0.4625f, 0.5625f, 0.6625f, 0.7625f, 0.8f};
    std::vector<float> fills;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        // Notes the fill only when it changes, as several frames pass between beats. The first
        // change is measured from the empty bar.
        if (fills.empty() ? image->fillAmount() != 0.0f : image->fillAmount() != fills.back())
            fills.push_back(image->fillAmount());
    }
    // Must stop the test on a mismatch, since the loop below indexes expected by the length of
    // fills.
    ASSERT_EQ(fills.size(), expected.size());
    for (std::size_t i = 0; i < fills.size(); ++i) EXPECT_NEAR(fills[i], expected[i], 1e-4f) << i;
    EXPECT_EQ(ended, 1);

    // 80 + 30 passes 100 and leaves 10, so the bar ends at 10 / 200 = 0.05. Filling up and
    // starting over count as one animation, which is why ended rises only to 2.
    ExperienceManager::Instance()->GiveXP(30);
    RunFor(3.0f);
    EXPECT_EQ(level->text(), "Lv 2 !");
    EXPECT_NEAR(image->fillAmount(), 10.0f / 200.0f, 1e-4f);
    EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace ZRGameplay
