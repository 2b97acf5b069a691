#pragma once
// How the prize box reaches the game's cosmetics: the game implements it once and hands it to the
// prize manager. Item ids are the cosmetics' client ids.

#include <string>
#include <vector>

struct InventoryItemData;

namespace ZRGameplay {

class IPrizeController {
public:
    virtual ~IPrizeController() = default;

    // Locks the listed items that the box has not awarded yet out of normal unlocking.
    virtual void SetupLockedItems(const std::vector<std::string>& lockedItems) = 0;
    // The item of that client id, or null when none has it.
    [[nodiscard]] virtual const InventoryItemData* GetNextUnlock(const std::string& nextID) = 0;
    // Gives the player the item.
    virtual void UnlockItem(const InventoryItemData& item) = 0;
    // True when every listed item is already available to the player.
    [[nodiscard]] virtual bool AllPrizeItemsUnlocked(const std::vector<std::string>& items) = 0;

protected:
    IPrizeController() = default;
    IPrizeController(const IPrizeController&) = default;
    IPrizeController& operator=(const IPrizeController&) = default;
};

}  // namespace ZRGameplay
