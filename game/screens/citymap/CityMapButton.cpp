/*
 * Decides from the tuning, the current level and the saved progress whether the button, its hint
 * and its badge show. The static predicates hold the rules and touch no state; the instance
 * methods gather their inputs and apply the answers. Awake settles visibility and the hint, and
 * Start the badge.
 */
#include "game/screens/citymap/CityMapButton.h"

#include "game/facade/Zarrow.h"
#include "game/levels/LevelManager.h"
#include "game/modes/citymap/MoneyManager.h"
#include "game/save/BucketGameplay.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

ZRVorna::CityMapSettings Tuning() {
    const auto settings = Zarrow::GetGameSettings();
    // Without settings the defaults of CityMapSettings apply, so callers need no null check.
    return settings ? settings->halvornGameSettings.cityMapSettings : ZRVorna::CityMapSettings{};
}

}  // namespace

void CityMapButton::SetParts(const Parts& parts) {
    m_notificationIcon = parts.notificationIcon;
    m_blackOut = parts.blackOut;
    m_ftueHand = parts.ftueHand;
}

bool CityMapButton::IsVisible(bool button, bool integration, bool storyLevel, int levelIndex,
                              int appearsOnLevel) noexcept {
    // The level index counts from 0 and the setting from 1: with appearsOnLevel 5, index 3 gives 4
    // and hides the button, index 4 gives 5 and shows it.
    return button && levelIndex + 1 >= appearsOnLevel && !storyLevel && !integration;
}

bool CityMapButton::IsHintDue(int levelIndex, int lastShown) noexcept {
    // The first clause is for level index 1 with nothing recorded, where 1 - 0 falls short of 2.
    // Once shown at 1, the hint is not due at 2 (2 - 1 = 1) but is at 3.
    return (levelIndex == 1 && lastShown == 0) || levelIndex - lastShown >= SHOW_FTUE_EVERY_X;
}

bool CityMapButton::IsBadgeShown(int lastAreaUnlocked, int levelIndex, const std::vector<int>& territoryUnlocksAtLevelX,
                                 int cash) noexcept {
    const int next = lastAreaUnlocked + 1;
    // The bounds test must come before the lookup, since after the last territory there is no next
    // entry. With thresholds {1, 3, 6} and last area 0, next is 1: level index 1 gives 2 and
    // fails, index 2 gives 3 and passes.
    const bool nextUnlockable = next >= 0 && next < static_cast<int>(territoryUnlocksAtLevelX.size()) &&
                                levelIndex + 1 >= territoryUnlocksAtLevelX[static_cast<std::size_t>(next)];
    return nextUnlockable || cash > 0;
}

void CityMapButton::Awake() {
    const ZRVorna::CityMapSettings tuning = Tuning();
    const bool story = LevelManager::Exist() && LevelManager::Instance()->isPoliceStoryLevel();
    gameObject()->SetActive(IsVisible(tuning.cityMetagameButton, tuning.cityMetagameIntegration, story,
                                      ZRCore::Umbrella::GameCoreAccess::CurrentLevel(), tuning.buttonAppearsOnLevel));
    Show(m_blackOut, false);
    Show(m_ftueHand, false);
    // The flag is static and outlives the button, so a value left by an earlier start screen is
    // cleared before SetupFTUE may set it.
    s_ftueActive = false;
    SetupFTUE();
}

void CityMapButton::Start() { SetupNotification(); }

void CityMapButton::SetupFTUE() {
    if (!Tuning().cityMetagameTutorial) return;
    const int level = ZRCore::Umbrella::GameCoreAccess::CurrentLevel();
    if (!IsHintDue(level, BucketGameplay::GetMapFtueLastShown(0))) return;
    Show(m_blackOut, true);
    Show(m_ftueHand, true);
    s_ftueActive = true;
    // Recording the level makes the difference 0, so rebuilding the start screen on the same level
    // does not show the hint again.
    BucketGameplay::SetMapFtueLastShown(level);
    Zarrow::Save();
    LiftAboveHint();
}

void CityMapButton::LiftAboveHint() {
    auto* canvas = GetComponent<engine::ui::Canvas>();
    // An existing canvas is reused, so the button does not gain a second one.
    if (!canvas) canvas = gameObject()->AddComponent<engine::ui::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(LIFTED_SORTING_ORDER);
}

void CityMapButton::SetupNotification() {
    // A missing value is no territory unlocked, as the map itself reads it.
    const bool shown =
        IsBadgeShown(BucketGameplay::GetLastAreaUnlocked(-1), ZRCore::Umbrella::GameCoreAccess::CurrentLevel(),
                     Tuning().territoryUnlocksAtLevelX, MoneyManager::GetCashAvailable());
    Show(m_notificationIcon, shown);
}
