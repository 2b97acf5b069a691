#pragma once

#include <string>

#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace ZRServer::Requests {

// How many of a product a purchase gives, and at what multiple of its price. A document whose key
// table holds its own keys only: a rule arrives inside its currency or item, without an identity.
struct PurchaseRule : ServerObject<PurchaseRule, ServerObjectDocument> {
    static constexpr bool OWN_KEYS_ONLY = true;

    std::string productCode;
    int multiplier = 0;
    int quantity = 0;

    ZR_FIELDS_WITH_BASE(ServerBase, productCode, multiplier, quantity)
    ZR_SERVER_KEYS(("product_code", productCode), ("multiplier", multiplier), ("quantity", quantity))
};

}  // namespace ZRServer::Requests
