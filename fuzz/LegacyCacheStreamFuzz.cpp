// Fuzz target of the legacy cache's object stream: any bytes are read with no crash, leak, stack
// overflow, undefined behaviour or unbounded allocation; a stream is either refused with a
// FormatException or gives documents that are all banks or inventories.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "FuzzRequire.h"
#include "platform/engine/Exceptions.h"
#include "sdk/economy/Legacy/ServerCacheUtils.h"
#include "sdk/settings/Requests/Bank.h"
#include "sdk/settings/Requests/Inventory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ZRVorna::ServerCacheUtils::CacheSerializer cache;
    try {
        cache = ZRVorna::ServerCacheUtils::Deserialize(std::span(data, size));
    } catch (const ZRCore::FormatException&) {
        return 0;
    }
    for (const auto& [key, document] : cache.cacheObjects)
        zrfuzz::Require(std::dynamic_pointer_cast<ZRServer::Requests::Bank>(document) != nullptr ||
                            std::dynamic_pointer_cast<ZRServer::Requests::Inventory>(document) != nullptr,
                        "LegacyCacheStreamFuzz", "a document that is neither a bank nor an inventory");
    return 0;
}
