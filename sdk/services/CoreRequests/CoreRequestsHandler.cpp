#include "sdk/services/CoreRequests/CoreRequestsHandler.h"

namespace ZRCore::CoreRequests {

void CoreRequestsHandler::AddNewCoreRequest(CoreRequest /*request*/) {}

void CoreRequestsHandler::FlushQueueAndCache() {}

std::string CoreRequestsHandler::BeautifyJsonSubstring(const std::string& /*text*/) const { return {}; }

}  // namespace ZRCore::CoreRequests
