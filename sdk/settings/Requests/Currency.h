/*
 * Describes one catalogue currency as the backend sends it, with its purchase rules nested as a
 * list.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/settings/Requests/PurchaseRule.h"
#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace ZRServer::Requests {

// A currency of the catalogue.
struct Currency : ServerObject<Currency, ServerObjectDocument> {
    std::vector<PurchaseRule> purchaseRules;
    std::string name;
    std::string plural;
    std::string code;
    int giftedAtRegistration = 0;
    std::string imageUrl;

    // Backend keys are in snake case, such as image_url for imageUrl, so they are listed
    // separately; a new field belongs in both lists.
    ZR_FIELDS_WITH_BASE(ServerBase, purchaseRules, name, plural, code, giftedAtRegistration, imageUrl)
    ZR_SERVER_KEYS(("purchase_rules", purchaseRules), ("name", name), ("plural", plural), ("code", code),
                   ("gifted_at_registration", giftedAtRegistration), ("image_url", imageUrl))
};

}  // namespace ZRServer::Requests
