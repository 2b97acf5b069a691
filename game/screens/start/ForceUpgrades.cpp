/*
 * Decides in Start whether the upgrade hint shows, after Awake has hidden it. The checks run from
 * affordability through level kind to the distance from the stored shop level, and an early return
 * leaves the hint hidden. Only the postponing branch writes to the save.
 */
#include "game/screens/start/ForceUpgrades.h"

#include <cstdint>

#include "game/facade/Zarrow.h"
#include "game/levels/LevelManager.h"
#include "game/save/BucketGameplay.h"
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/settings/VornaGameSettings.h"

void ForceUpgrades::SetParts(const Parts& parts) {
    m_upgradeButton = parts.upgradeButton;
    m_ftue = parts.ftue;
    m_hand = parts.hand;
    m_enabled = parts.enabled;
}

// With everyX 3 and the shop last open at level 4, level 6 is not due (2 < 3) and level 7 is (3 >=
// 3).
bool ForceUpgrades::IsDue(int level, int lastLevelShopWasOpen, int everyX) noexcept {
    // In 64 bits: a stored level far below 0 must not overflow the difference.
    return std::int64_t{level} - lastLevelShopWasOpen >= everyX;
}

void ForceUpgrades::Awake() {
    if (!m_enabled) gameObject()->SetActive(false);
    ShowHint(false);
}

void ForceUpgrades::Start() {
    if (!ZRGameplay::ObjectCustomisationManager::Instance()->CanAffordAnyItem(false)) return;
    if (LevelManager::Exist() && LevelManager::Instance()->isPoliceStoryLevel()) return;
    const auto settings = Zarrow::GetGameSettings();
    const int everyX = settings ? settings->halvornGameSettings.uiSettings.forceUpgradeShopEveryX : 0;
    const int level = ZRCore::Umbrella::GameCoreAccess::CurrentLevel();
    const bool due = IsDue(level, BucketGameplay::GetLastLevelUpgradesWasOpen(0), everyX);
    // The stored level is moved so that the difference falls one short. At level 7 with everyX 3
    // it becomes 5: 7 - 5 = 2 is not due on another visit to this level, and 8 - 5 = 3 is due at
    // the next.
    if (due && s_cityMapHint && s_cityMapHint()) {
        // One hint at a time: this one comes back at the next level.
        BucketGameplay::SetLastLevelUpgradesWasOpen(level - everyX + 1);
        Zarrow::Save();
        return;
    }
    ShowHint(due);
    if (due) LiftUpgradeButton();
}

void ForceUpgrades::ShowHint(bool due) {
    if (m_ftue) m_ftue->SetActive(due);
    if (m_hand) m_hand->SetActive(due);
}

// An existing canvas is reused and one is added only if absent. The sorting override must be on
// for the button's own order to count over that of its parent canvas.
void ForceUpgrades::LiftUpgradeButton() {
    engine::GameObject* button = m_upgradeButton.Get();
    if (!button) return;
    auto* canvas = button->GetComponent<engine::ui::Canvas>();
    if (!canvas) canvas = button->AddComponent<engine::ui::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(LIFTED_SORTING_ORDER);
}
