#pragma once

namespace ZRServer::Requests {

// A rarity of inventory items of the catalogue.
struct ItemRarity {};

}  // namespace ZRServer::Requests
