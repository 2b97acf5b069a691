#pragma once

namespace ZRServer::Requests {

// A currency of the catalogue.
struct Currency {};

}  // namespace ZRServer::Requests
