#pragma once

namespace ZRCore::CoreRequests {

// One HTTP request to the maker's servers.
struct CoreRequest {};

}  // namespace ZRCore::CoreRequests
