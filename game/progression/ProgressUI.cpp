/*
 * Puts the progression manager's values on screen. Start writes the day and level texts once and
 * gives the main bar its first fill; Update then copies both bar values every frame. The smoothing
 * happens in the manager, so nothing is animated here. Each widget is optional and is checked
 * before use.
 */
#include "game/progression/ProgressUI.h"

#include "game/facade/Zarrow.h"
#include "game/levels/LevelManager.h"
#include "game/progression/ProgressionManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

void ProgressUI::SetBars(engine::ui::Image* preProgressBar, engine::ui::Image* progressBar) {
    m_preProgressBar = preProgressBar;
    m_progressBar = progressBar;
}

void ProgressUI::SetLabels(engine::ui::Text* currentLevelOnScreen, engine::ui::Text* dayOfWeek) {
    m_currentLevelOnScreen = currentLevelOnScreen;
    m_dayOfWeek = dayOfWeek;
}

void ProgressUI::Start() {
    // No manager is made once the application quits.
    if (const ProgressionManager* progression = ProgressionManager::Instance())
        m_currentProgress = progression->ProgressionBarPercent();
    // Without a progression manager this is still the field's initial 0.
    if (auto* bar = m_progressBar.Get()) bar->SetFillAmount(m_currentProgress);
    // The level manager is asked only where it lives; asking would make one.
    if (auto* day = m_dayOfWeek.Get(); day && LevelManager::Exist())
        day->SetText(LevelManager::Instance()->GetDayOfWeekString());
    if (auto* label = m_currentLevelOnScreen.Get()) {
        const int level = ZRCore::Umbrella::GameCoreAccess::CurrentLevel();
        // Levels are counted from 0 inside the game, so level 0 is shown as 1.
        label->SetText(Zarrow::GetLocalisedText(LOCALISATION_LEVEL_KEY, level + 1));
    }
}

void ProgressUI::Update() {
    const ProgressionManager* progression = ProgressionManager::Instance();
    if (!progression) return;
    if (auto* bar = m_preProgressBar.Get()) bar->SetFillAmount(progression->PreProgressionBarPercent());
    // The manager starts moving this value once the pre-bar has arrived, so the main bar trails
    // it.
    if (auto* bar = m_progressBar.Get()) bar->SetFillAmount(progression->ProgressionBarPercent());
}
