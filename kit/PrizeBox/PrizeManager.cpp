/*
 * Carries the prize box from earning keys to handing out prizes. Keys are saved either directly by
 * TryGiveKey or in two steps, with KeyCollected setting a flag that KeyWidgetComplete cashes in.
 * TryDoUnlockFlow checks the saved count and opens the pop-up with the amounts from
 * GetNextUnlocks. Opened cosmetic chests come back through GetNextUnlock and UnlockItem, which
 * need the controller given to Config. The money window and the cosmetic order are both read from
 * the same saved index.
 */
#include "kit/PrizeBox/PrizeManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "kit/ObjectCustomisation/InventoryItemData.h"
#include "kit/PrizeBox/BucketPrizeBox.h"
#include "kit/PrizeBox/IPrizeController.h"
#include "kit/PrizeBox/PopUpPrizeBox.h"
#include "kit/PrizeBox/PrizeOrder.h"
#include "platform/engine/Input.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/core/Umbrella/VornaGameSettingsAccess.h"
#include "sdk/settings/VornaGameSettings.h"

namespace ZRGameplay {

namespace {

using ZRCore::Debugging::Debugger;

#ifdef NDEBUG
// A constant rather than a preprocessor block around the shortcut, so the code in Update is still
// checked by the compiler when NDEBUG is defined.
constexpr bool DEBUG_BUILD = false;
#else
constexpr bool DEBUG_BUILD = true;
#endif

}  // namespace

ZRVorna::PrizeBoxSettings PrizeManager::Settings() {
    const ZRCore::Umbrella::VornaGameSettingsAccess* access = ZRCore::Umbrella::VornaGameSettings();
    const auto settings = access ? access->GetVornaGameSettings() : nullptr;
    return settings ? settings->prizeBoxSettings : ZRVorna::PrizeBoxSettings();
}

bool PrizeManager::IsEnabled() { return Settings().enabled; }

bool PrizeManager::WillLevelGiveKey(int level) {
    const ZRVorna::PrizeBoxSettings settings = Settings();
    // Level 0 is excluded because its remainder is always 0, and an interval of 0 would divide by
    // zero. With an interval of 3, level 6 gives a key and level 7, with remainder 1, does not.
    if (!settings.enabled || level == 0 || settings.giveKeyEveryX == 0) return false;
    // In 64 bits: the lowest int divided by -1 does not fit in 32.
    return std::int64_t{level} % settings.giveKeyEveryX == 0;
}

bool PrizeManager::TryGiveKey(int level) {
    const bool gives = WillLevelGiveKey(level);
    if (gives) BucketPrizeBox::IncrementAndSetPrizeBoxKeys(1);
    return gives;
}

void PrizeManager::KeyWidgetComplete() {
    if (m_isKeyCollected) BucketPrizeBox::IncrementAndSetPrizeBoxKeys(1);
    // Cleared after the key is added, so a repeated call adds nothing until another key is
    // collected.
    m_isKeyCollected = false;
}

int PrizeManager::GetKeyCount() { return BucketPrizeBox::GetPrizeBoxKeys(0); }

PrizeManager::Prizes PrizeManager::GetNextUnlocks() {
    // Needs to be a named local: PrizeOrder keeps a reference to the settings, and a temporary
    // would be gone before Amount reads it.
    const ZRVorna::PrizeBoxSettings settings = Settings();
    const PrizeOrder order(settings);
    const int level = ZRCore::Umbrella::GameCoreAccess::CurrentLevel();
    const std::int64_t start = BucketPrizeBox::GetPrizeBoxCurrentIndex(0);
    // An empty order has no amount to index: every chest then holds no money.
    if (settings.prizeOrder.empty()) Debugger::Error("The prize order is empty: the prize box offers no money");
    Prizes prizes{};
    // A saved index of 4 yields positions 4 to 12. The sum is made in 64 bits, so an index near
    // the largest int does not overflow.
    for (int i = 0; i < NUMBER_OF_PRIZES; ++i) prizes[static_cast<std::size_t>(i)] = order.Amount(start + i, level);
    return prizes;
}

bool PrizeManager::TryDoUnlockFlow(const Callback& callback) {
    if (PopUpPrizeBox::IsShowing()) return false;
    if (IsEnabled() && GetKeyCount() >= KEYS_NEEDED_FOR_UNLOCK) {
        if (auto* popUp =
                ZRCore::UI::PopUpBase::ShowPopup<PopUpPrizeBox>(PopUpPrizeBox::PREFAB_PATH, callback, false)) {
            // Configured right after it is shown, as the pop-up gets its prizes only here. The
            // keys are merely counted in this method, not deducted.
            popUp->Config(GetNextUnlocks());
            return true;
        }
        // Without the pop-up its closed callback would never run and the flow would stop here.
        Debugger::Error("The prize-box pop-up could not open; the flow goes on without it");
    }
    // Calling an empty std::function throws, and the shortcut in Update passes one.
    if (callback) callback();
    return false;
}

bool PrizeManager::HasUnlockedItem(const std::string& clientID) {
    const std::vector<std::string> unlocked = BucketPrizeBox::GetUnlockedItems({});
    return std::find(unlocked.begin(), unlocked.end(), clientID) != unlocked.end();
}

void PrizeManager::Config(IPrizeController* prizeController) {
    m_prizeController = prizeController;
    const ZRVorna::PrizeBoxSettings settings = Settings();
    if (m_prizeController && settings.enabled) m_prizeController->SetupLockedItems(settings.cosmeticUnlockOrder);
}

const InventoryItemData* PrizeManager::GetNextUnlock() const {
    if (!m_prizeController) return nullptr;
    const std::vector<std::string> order = Settings().cosmeticUnlockOrder;
    const int next = BucketPrizeBox::GetPrizeBoxCurrentIndex(0);
    // A negative saved index (an edited save) names no item rather than one before the order.
    const bool inOrder = next >= 0 && next < static_cast<int>(order.size());
    // With four entries in the order, indexes 0 to 3 pick an entry, while 4 and above pass the
    // controller an empty ID.
    return m_prizeController->GetNextUnlock(inOrder ? order[static_cast<std::size_t>(next)] : std::string());
}

bool PrizeManager::AllPrizeItemsUnlocked() const {
    return !m_prizeController || m_prizeController->AllPrizeItemsUnlocked(Settings().cosmeticUnlockOrder);
}

void PrizeManager::UnlockItem(const InventoryItemData& item) {
    std::vector<std::string> unlocked = BucketPrizeBox::GetUnlockedItems({});
    // An ID is recorded once at most, so unlocking the same item again leaves the saved list
    // unchanged. The controller is told either way.
    if (std::find(unlocked.begin(), unlocked.end(), item.clientID) == unlocked.end()) {
        unlocked.push_back(item.clientID);
        BucketPrizeBox::SetUnlockedItems(unlocked);
    }
    if (m_prizeController) m_prizeController->UnlockItem(item);
}

void PrizeManager::Update() {
    // A tester's shortcut to the chest pop-up; players of a shipped build never reach it.
    if constexpr (DEBUG_BUILD) {
        if (engine::Input::GetKeyDown(engine::KeyCode::A)) TryDoUnlockFlow({});
    }
}

}  // namespace ZRGameplay
