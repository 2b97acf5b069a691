#pragma once

#include <string>

#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace ZRServer::Requests {

// A category of inventory items of the catalogue.
struct InventoryCategory : ServerObject<InventoryCategory, ServerObjectDocument> {
    std::string name;
    std::string code;

    ZR_SERVER_FIELDS(name, code)
};

}  // namespace ZRServer::Requests
