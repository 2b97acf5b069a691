#pragma once

namespace ZRServer::Requests {

// A product of the catalogue, bought with in-game currency.
struct Product {};

}  // namespace ZRServer::Requests
