/*
 * Checks the bar that shows the progress towards the next theme: where its fill starts, how it
 * moves, what it stores and what happens when it is full or no theme is left. SetUp wires a bar to
 * loose objects, and each test calls Show and reads those objects and the saved progress.
 */
#include <memory>

#include <gtest/gtest.h>

#include "game/save/BucketGameplay.h"
#include "game/screens/levelcomplete/LevelCompleteScreenTemplate.h"
#include "game/screens/levelcomplete/ThemeProgressBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/UI/TemplateParts.h"
#include "tests/game/screens/levelcomplete/LevelCompleteFixture.h"

namespace {

using Parts = ZRCore::UI::TemplateParts;

class ThemeProgressBarTest : public zrtest::LevelCompleteFixture {
protected:
    void SetUp() override {
        LevelCompleteFixture::SetUp();
        CopyShipped({"Animators/NewThemeIcon.json"});
        StartWithSettings(EARNINGS);
        engine::GameObject* group = engine::GameObject::Create("ThemeProgress");
        m_fill = engine::GameObject::Create("Fill")->AddComponent<engine::ui::Image>();
        m_nextTheme = engine::GameObject::Create("NextTheme");
        m_icon = engine::GameObject::Create("Icon")->AddComponent<engine::ui::Image>();
        m_iconAnimator =
            &Parts::AddAnimatorHelper(*m_icon->gameObject(), LevelCompleteScreenTemplate::THEME_ICON_ANIMATOR);
        m_unlocked = engine::GameObject::Create("ThemeUnlockedVFX");
        // Starts hidden, so finding it active later shows that the bar turned it on.
        m_unlocked->SetActive(false);
        m_bar = group->AddComponent<ThemeProgressBar>();
        m_bar->SetParts({.fill = m_fill,
                         .nextThemeIcon = m_icon,
                         .nextThemeParent = m_nextTheme,
                         .themeIconAnimator = m_iconAnimator,
                         .themeUnlockedVFX = m_unlocked});
    }

    // Compared by pointer below, so an empty sprite is enough.
    std::shared_ptr<engine::Sprite> m_nextIcon = std::make_shared<engine::Sprite>();
    ThemeProgressBar* m_bar = nullptr;
    engine::ui::Image* m_fill = nullptr;
    engine::GameObject* m_nextTheme = nullptr;
    engine::ui::Image* m_icon = nullptr;
    AnimatorHelper* m_iconAnimator = nullptr;
    engine::GameObject* m_unlocked = nullptr;
};

TEST_F(ThemeProgressBarTest, TheBarFillsFromTheStoredProgressAndStoresWhereItGoes) {
    BucketGameplay::SetThemeBarProgress(0.2f);
    m_bar->Show(m_nextIcon, 0.6f);
    EXPECT_NEAR(m_fill->fillAmount(), 0.2f, 0.01f);
    // The target is stored as Show is called, not when the fill arrives, so leaving the screen
    // early loses no progress.
    EXPECT_FLOAT_EQ(BucketGameplay::GetThemeBarProgress(0.0f), 0.6f);
    // Half a second covers half the way from 0.2 to 0.6, which gives 0.4; after 1.1 s the fill
    // rests at exactly 0.6.
    RunFor(0.5f);
    EXPECT_NEAR(m_fill->fillAmount(), 0.4f, 0.02f);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(m_fill->fillAmount(), 0.6f);
    EXPECT_EQ(m_icon->sprite(), m_nextIcon);
    EXPECT_FALSE(m_unlocked->activeSelf());
}

// The next screen's bar starts empty.
TEST_F(ThemeProgressBarTest, AFullBarUnlocksTheNextThemeAndStoresZero) {
    BucketGameplay::SetThemeBarProgress(0.7f);
    m_bar->Show(m_nextIcon, 1.0f);
    // Two frames are enough: the unlock does not wait for the fill to travel from 0.7 to 1.
    RunFrames(2);
    EXPECT_EQ(m_iconAnimator->GetCurrentStateName(0), ThemeProgressBar::ANIM_NEW_THEME_UNLOCK);
    EXPECT_TRUE(m_unlocked->activeSelf());
    // The default of -1 tells a stored zero from nothing stored.
    EXPECT_FLOAT_EQ(BucketGameplay::GetThemeBarProgress(-1.0f), 0.0f);
}

TEST_F(ThemeProgressBarTest, WithoutANextThemeTheIconGroupHidesAndNothingIsStored) {
    m_bar->Show(nullptr, 0.5f);
    EXPECT_FALSE(m_nextTheme->activeSelf());
    // Getting the default back proves that no value was written, not even the 0.5 passed in.
    EXPECT_FLOAT_EQ(BucketGameplay::GetThemeBarProgress(-1.0f), -1.0f);
}

}  // namespace
