/*
 * Maps one backend answer onto typed fields through a key table and holds the resulting count
 * changes as nested InventoryTransaction objects, each filled through its own table.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/settings/Requests/InventoryTransaction.h"
#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace ZRServer::Requests {

// The consumption of a number of one item, with the transactions it made.
struct InventoryConsumptionOperation : ServerObject<InventoryConsumptionOperation, ServerObjectDocument> {
    std::string itemCode;
    int consumeCount = 0;
    bool consumptionSuccessful = false;
    std::vector<InventoryTransaction> transactions;

    // The field list serves the engine's JSON by field name, the key table the server form;
    // consumeCount travels as "consume" there, so renaming the field leaves the server key intact.
    ZR_FIELDS_WITH_BASE(ServerBase, itemCode, consumeCount, consumptionSuccessful, transactions)
    ZR_SERVER_KEYS(("item_code", itemCode), ("consume", consumeCount),
                   ("consumption_successful", consumptionSuccessful), ("transactions", transactions))
};

}  // namespace ZRServer::Requests
