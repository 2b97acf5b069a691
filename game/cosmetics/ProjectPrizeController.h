#pragma once
// How the prize box reaches the game's cosmetics: the items of the prize box's unlock order are
// held back from the shop until the box awards them; an award gives the item back to the shop,
// opens the shop on its category and sends the player there at the next level. It hands itself to
// the prize manager a frame after it starts, once the cosmetics catalogue has woken, and takes
// itself back when it goes. Main thread only.

#include <string>
#include <vector>

#include "kit/PrizeBox/IPrizeController.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"

class ProjectPrizeController : public engine::MonoBehaviour, public ZRGameplay::IPrizeController {
public:
    // Items the box has awarded, items that are no cosmetics and items the player owns stay as they are.
    void SetupLockedItems(const std::vector<std::string>& lockedItems) override;
    // The cosmetic item of that client id, or null.
    [[nodiscard]] const InventoryItemData* GetNextUnlock(const std::string& nextID) override;
    // Only a cosmetic item is handed over.
    void UnlockItem(const InventoryItemData& item) override;
    // False at the first id whose item the shop does not offer.
    [[nodiscard]] bool AllPrizeItemsUnlocked(const std::vector<std::string>& items) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine HandOverNextFrame();
};
