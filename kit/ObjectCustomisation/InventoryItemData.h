#pragma once

#include <string>

#include "platform/engine/MediaAssets.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

// Base of every inventory item record.
struct InventoryItemData {
    std::string clientID;  // the item's id
    engine::ResourceRef<engine::Sprite> displayImage;

    virtual ~InventoryItemData() = default;

    ZR_FIELDS(clientID, displayImage)
};
