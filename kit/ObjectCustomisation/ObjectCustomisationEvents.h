#pragma once
// The cosmetics' static events. A send calls the handlers subscribed when it begins, in
// subscription order, and does nothing without handlers. Main thread only.

#include "platform/engine/Event.h"

namespace ZRGameplay {

struct ObjectCustomisationCategoryData;
struct ObjectCustomisationItemData;

class ObjectCustomisationEvents {
public:
    using Item = const ObjectCustomisationItemData*;
    using Category = const ObjectCustomisationCategoryData*;

    ObjectCustomisationEvents() = delete;

    // After a paid unlock.
    [[nodiscard]] static ZRCore::Event<Item>& ItemPurchased();
    static void SendItemPurchased(Item itemData);
    // Last step of every equip request, also when it unequipped the item or equipped nothing.
    [[nodiscard]] static ZRCore::Event<Item>& ItemEquipped();
    static void SendItemEquipped(Item itemData);
    // After the manager has read the equipped items from the save, at its start and after every
    // settings update: what shows them refreshes, as no equip is raised for the loaded state.
    [[nodiscard]] static ZRCore::Event<>& EquippedItemsLoaded();
    static void SendEquippedItemsLoaded();
    [[nodiscard]] static ZRCore::Event<Category>& CategorySelected();
    static void SendCategorySelected(Category categoryData);
    // True when the shop opens, false on its back action.
    [[nodiscard]] static ZRCore::Event<bool>& ObjectCustomisationScreenShown();
    static void SendObjectCustomisationScreenShown(bool shown);
    [[nodiscard]] static ZRCore::Event<>& ObjectCustomisationButtonPressed();
    static void SendObjectCustomisationButtonPressed();
};

}  // namespace ZRGameplay
