#pragma once

#include <cstdint>
#include <memory>

#include "kit/ObjectCustomisation/InventoryItemData.h"
#include "kit/ObjectCustomisation/ObjectCustomisationCategoryData.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

namespace ZRGameplay {

// One cosmetic item. Shared by everything that refers to it; the backend overlay writes its price,
// flags and category in place.
struct ObjectCustomisationItemData : InventoryItemData {
    engine::ResourceRef<ObjectCustomisationCategoryData> category;  // the category the asset names
    std::int32_t price = 0;                                         // in-game money
    bool isRewardVideo = false;   // unlocked by watching a reward video instead of paying
    bool isDefault = false;       // owned and equipped from the first start
    bool isRandomUnlock = false;  // obtainable only through its category's random unlock

    // The category the item is filed under: the one set last, else the one its asset names.
    [[nodiscard]] std::shared_ptr<ObjectCustomisationCategoryData> Category() const {
        return m_category ? m_category : category.Get();
    }
    // Files the item under another category (the backend may move it).
    void SetCategory(std::shared_ptr<ObjectCustomisationCategoryData> newCategory) {
        m_category = std::move(newCategory);
    }

    ZR_FIELDS_WITH_BASE(InventoryItemData, category, price, isRewardVideo, isDefault, isRandomUnlock)

private:
    std::shared_ptr<ObjectCustomisationCategoryData> m_category;
};

}  // namespace ZRGameplay
