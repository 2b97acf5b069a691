#pragma once

#include <map>
#include <string>

#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace ZRServer::Requests {

// The player's balances as the backend holds them.
struct Bank : ServerObject<Bank, ServerObjectDocument> {
    // Currency code to balance.
    std::map<std::string, int> balances;

    ZR_SERVER_FIELDS(balances)
};

}  // namespace ZRServer::Requests
