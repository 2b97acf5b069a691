/*
 * Animates the theme bar from the stored progress to the new one and stores the result at once,
 * without waiting for the fill to end.
 */
#include "game/screens/levelcomplete/ThemeProgressBar.h"

#include <utility>

#include "game/save/BucketGameplay.h"
#include "kit/Tweens/Tweens.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/AnimatorHelper.h"

void ThemeProgressBar::SetParts(const Parts& parts) {
    m_fill = parts.fill;
    m_nextThemeIcon = parts.nextThemeIcon;
    m_nextThemeParent = parts.nextThemeParent;
    m_themeIconAnimator = parts.themeIconAnimator;
    m_themeUnlockedVFX = parts.themeUnlockedVFX;
}

void ThemeProgressBar::Show(std::shared_ptr<engine::Sprite> nextThemeIcon, float progress) {
    if (!nextThemeIcon) {
        HideIcon();
        return;
    }
    // Read before the new value is stored below. With 0.4 stored and a progress of 0.7, the bar
    // runs from 0.4 to 0.7 and the next screen starts at 0.7.
    const float start = BucketGameplay::GetThemeBarProgress(0.0f);
    if (m_fill) {
        m_fill->SetFillAmount(start);
        // The tween holds its own reference to the image, and skips the update if the image goes
        // meanwhile.
        StartCoroutine(ZRGameplay::CoroutineUtils::LerpFloat(start, progress, FILL_TIME, [fill = m_fill](float value) {
            if (fill) fill->SetFillAmount(value);
        }));
    }
    if (m_nextThemeIcon) m_nextThemeIcon->SetSprite(std::move(nextThemeIcon));
    const bool unlocked = progress >= 1.0f;
    if (unlocked) {
        if (m_themeIconAnimator) m_themeIconAnimator->Play(ANIM_NEW_THEME_UNLOCK);
        if (m_themeUnlockedVFX) m_themeUnlockedVFX->SetActive(true);
    }
    BucketGameplay::SetThemeBarProgress(unlocked ? 0.0f : progress);
}

void ThemeProgressBar::HideIcon() {
    if (m_nextThemeParent) m_nextThemeParent->SetActive(false);
}
