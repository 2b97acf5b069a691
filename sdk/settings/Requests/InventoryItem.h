/*
 * Describes a catalogue item twice over: a field list for the engine's JSON and a key table for
 * the server form, with its purchase rules as nested objects.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/settings/Requests/PurchaseRule.h"
#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace ZRServer::Requests {

// An inventory item of the catalogue.
struct InventoryItem : ServerObject<InventoryItem, ServerObjectDocument> {
    std::string name;
    std::string description;
    bool consumable = false;
    std::string clientID;
    // The server sends this as "item_category_id", and groupId as "inventory_group_id".
    std::string categoryID;
    std::string groupId;
    std::string imageURL;
    std::string code;
    std::vector<PurchaseRule> purchaseRules;
    // Stays 0 when the answer has no "max_quantity", so an absent key and a sent 0 look the same.
    int maxQuantity = 0;
    std::string itemRarityID;

    // A new field needs an entry in both lists to be carried by both forms.
    ZR_FIELDS_WITH_BASE(ServerBase, name, description, consumable, clientID, categoryID, groupId, imageURL, code,
                        purchaseRules, maxQuantity, itemRarityID)
    ZR_SERVER_KEYS(("name", name), ("description", description), ("consumable", consumable), ("client_id", clientID),
                   ("item_category_id", categoryID), ("inventory_group_id", groupId), ("image_url", imageURL),
                   ("code", code), ("purchase_rules", purchaseRules), ("max_quantity", maxQuantity),
                   ("item_rarity_id", itemRarityID))
};

}  // namespace ZRServer::Requests
