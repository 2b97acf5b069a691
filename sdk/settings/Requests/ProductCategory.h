#pragma once

#include <string>

#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace ZRServer::Requests {

// A category of products of the catalogue.
struct ProductCategory : ServerObject<ProductCategory, ServerObjectDocument> {
    std::string name;
    std::string code;

    ZR_SERVER_FIELDS(name, code)
};

}  // namespace ZRServer::Requests
