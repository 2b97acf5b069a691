#pragma once

#include <string>

#include "sdk/services/CoreRequests/CoreRequest.h"

namespace ZRCore::CoreRequests {

// The one queue through which every request to the maker's servers is sent.
class CoreRequestsHandler {
public:
    void AddNewCoreRequest(CoreRequest request);
    // Writes the keepable requests to the request file, then sends the queue.
    void FlushQueueAndCache();
    [[nodiscard]] std::string BeautifyJsonSubstring(const std::string& text) const;
};

}  // namespace ZRCore::CoreRequests
