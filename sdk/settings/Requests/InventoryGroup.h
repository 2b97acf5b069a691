#pragma once

#include <string>

#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace ZRServer::Requests {

// A group of inventory items of the catalogue.
struct InventoryGroup : ServerObject<InventoryGroup, ServerObjectDocument> {
    std::string name;
    std::string description;
    std::string code;
    std::string imageURL;
    // Filled by field name from the catalogue only: the server form has no key for it.
    bool consumable = false;

    ZR_FIELDS_WITH_BASE(ServerBase, name, description, code, imageURL, consumable)
    ZR_SERVER_KEYS(("name", name), ("description", description), ("code", code), ("image_url", imageURL))
};

}  // namespace ZRServer::Requests
