#pragma once

#include <string>

#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace ZRServer::Requests {

// A rarity of inventory items of the catalogue.
struct ItemRarity : ServerObject<ItemRarity, ServerObjectDocument> {
    std::string name;
    std::string description;
    std::string code;
    float weight = 0.0f;
    int payback = 0;

    ZR_SERVER_FIELDS(name, description, code, weight, payback)
};

}  // namespace ZRServer::Requests
