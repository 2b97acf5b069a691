#pragma once

namespace ZRServer::Requests {

// A group of inventory items of the catalogue.
struct InventoryGroup {};

}  // namespace ZRServer::Requests
