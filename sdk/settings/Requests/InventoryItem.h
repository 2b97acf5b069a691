#pragma once

namespace ZRServer::Requests {

// An inventory item of the catalogue.
struct InventoryItem {};

}  // namespace ZRServer::Requests
