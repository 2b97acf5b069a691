#pragma once

#include <string>

// The game's data asset of an inventory item; the cosmetics define it.
class InventoryItemData;

namespace ZRGameCore {

// Something that hands out items as the player progresses (the cosmetics).
class IProgressRewardable {
public:
    virtual ~IProgressRewardable() = default;

    [[nodiscard]] virtual bool HasUnlockedAllProgressRewardItems() const = 0;
    // Null when nothing is left to unlock.
    [[nodiscard]] virtual const InventoryItemData* GetNextProgressRewardUnlock() const = 0;
    virtual void UnlockItemWithClientId(const std::string& clientID, bool equip) = 0;
    virtual void SkipItemWithClientId(const std::string& clientID) = 0;
};

}  // namespace ZRGameCore
