#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/MediaAssets.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

namespace ZRGameplay {

// One tab of the cosmetics shop. Shared by every item that names it; the backend overlay writes
// its random-unlock prices in place.
struct ObjectCustomisationCategoryData {
    std::string clientID;
    engine::ResourceRef<engine::Sprite> displayImage;  // the tab's picture
    std::string displayText;                           // localisation key of the tab label
    bool multiEquipInSameCategory = false;             // several of its items may be worn at once
    std::vector<std::int32_t> randomUnlockPrices;      // price of the first, second ... random unlock

    virtual ~ObjectCustomisationCategoryData() = default;

    ZR_FIELDS(clientID, displayImage, displayText, multiEquipInSameCategory, randomUnlockPrices)
};

}  // namespace ZRGameplay
