#pragma once

#include <map>
#include <string>

#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace ZRServer::Requests {

// The items a player holds, as the backend holds them.
struct Inventory : ServerObject<Inventory, ServerObjectDocument> {
    // Item code to count.
    std::map<std::string, int> balances;
    std::string playerID;

    ZR_FIELDS_WITH_BASE(ServerBase, balances, playerID)
    ZR_SERVER_KEYS(("balances", balances), ("player_id", playerID))
};

}  // namespace ZRServer::Requests
