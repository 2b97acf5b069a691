/*
 * Holds an item's count before and after a change, so 5 to 3 is a change of -2.
 */
#pragma once

#include <string>

#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace ZRServer::Requests {

// One change of an item's count.
struct InventoryTransaction : ServerObject<InventoryTransaction, ServerObjectDocument> {
    // Read from "resource_code", whereas the enclosing InventoryConsumptionOperation reads its
    // itemCode from "item_code".
    std::string itemCode;
    int newQuantity = 0;
    int originalQuantity = 0;

    ZR_FIELDS_WITH_BASE(ServerBase, itemCode, newQuantity, originalQuantity)
    ZR_SERVER_KEYS(("resource_code", itemCode), ("new_quantity", newQuantity), ("original_quantity", originalQuantity))
};

}  // namespace ZRServer::Requests
