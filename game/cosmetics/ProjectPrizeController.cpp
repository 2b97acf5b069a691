#include "game/cosmetics/ProjectPrizeController.h"

#include <algorithm>

#include "game/flow/GameManager.h"
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"
#include "kit/PrizeBox/PrizeManager.h"

namespace {

using ZRGameplay::ObjectCustomisationItemData;
using ZRGameplay::ObjectCustomisationManager;
using ZRGameplay::PrizeManager;

ObjectCustomisationManager& Cosmetics() { return *ObjectCustomisationManager::Instance(); }

}  // namespace

void ProjectPrizeController::Start() { StartCoroutine(HandOverNextFrame()); }

engine::Routine ProjectPrizeController::HandOverNextFrame() {
    co_await engine::NextFrame{};
    PrizeManager::Instance()->Config(this);
}

void ProjectPrizeController::OnDestroy() {
    // The prize manager outlives the scene; it must not keep a controller that has gone.
    if (PrizeManager::Exist()) PrizeManager::Instance()->Config(nullptr);
}

void ProjectPrizeController::SetupLockedItems(const std::vector<std::string>& lockedItems) {
    for (const std::string& id : lockedItems) {
        if (PrizeManager::HasUnlockedItem(id)) continue;
        const auto item = Cosmetics().FindItem(id);
        if (item && ObjectCustomisationManager::IsItemAvailable(item.get()) && !Cosmetics().HasUnlocked(id))
            ObjectCustomisationManager::SetItemAsAvailable(item.get(), false);
    }
}

const InventoryItemData* ProjectPrizeController::GetNextUnlock(const std::string& nextID) {
    return Cosmetics().FindItem(nextID).get();
}

void ProjectPrizeController::UnlockItem(const InventoryItemData& item) {
    const auto* cosmetic = dynamic_cast<const ObjectCustomisationItemData*>(&item);
    if (!cosmetic) return;
    ObjectCustomisationManager::SetItemAsAvailable(cosmetic, true);
    Cosmetics().SetTabToUse(cosmetic->Category(), true);
    if (GameManager::Exist()) GameManager::Instance()->ForceIntoShop();
}

bool ProjectPrizeController::AllPrizeItemsUnlocked(const std::vector<std::string>& items) {
    return std::ranges::all_of(items, [](const std::string& id) {
        return ObjectCustomisationManager::IsItemAvailable(Cosmetics().FindItem(id).get());
    });
}
