#pragma once
// Images downloaded from an address and handed over as textures, behind two caches: a memory cache
// that does not keep a texture alive by itself, and a file per address in the temporary cache
// folder, valid for DEFAULT_CACHE_TIMEOUT seconds. Requests for an address whose download (or
// file read) is under way wait for it and share its answer; one that fails, times out or is
// cancelled tells every waiter and releases the address, so that a later request tries again.
// File reads and writes are spread over frames, at most MAX_IO_OPERATIONS_PER_FRAME under way.
// Everything is static and runs on the main thread, in routines on the SDK's routine host.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/MediaAssets.h"
#include "sdk/base/Time/TimeUtils.h"

namespace ZRCore::Utils {

struct ServerImage {
    std::shared_ptr<engine::Texture2D> texture;
    bool isCached = false;  // answered from the memory cache
};

struct CacheImage {
    std::weak_ptr<engine::Texture2D> weakReference;
    bool isCached = false;
    DateTime timeStamp;  // when it was cached
};

struct ProgressResponse {
    float progress = 0.0f;  // 0 to 1
    bool isDone = false;
};

class WebImage {
public:
    using SuccessCallback = std::function<void(const ServerImage&)>;
    using FailedCallback = std::function<void(const std::string& error)>;
    using ProgressCallback = std::function<void(const ProgressResponse&)>;

    static constexpr double DEFAULT_CACHE_TIMEOUT = 4320.0;  // seconds a cached file stays valid
    static constexpr int MAX_IO_OPERATIONS_PER_FRAME = 5;
    static constexpr const char* DEFAULT_URL_CANCEL_KEY = "default_url";
    static constexpr const char* DEFAULT_DISK_CANCEL_KEY = "default_disk";
    // The most a download may take in all, so that no address waits for ever when the caller sets
    // no time-out of its own.
    static constexpr int DOWNLOAD_TIME_LIMIT_SECONDS = 60;

    WebImage() = delete;

    // Asks for the image at the address. requestTimeout is in seconds of game time; -1 (any
    // negative value) for none. A request with an empty cancel key does nothing. A failure (download
    // error, an answer that is no PNG or JPEG image, "timeout", "cancelled") reaches the failure
    // callback.
    static void Request(const std::string& url, const SuccessCallback& successCallback,
                        const FailedCallback& failedCallback = {}, const ProgressCallback& progressCallback = {},
                        const std::string& cancelKey = DEFAULT_URL_CANCEL_KEY, float requestTimeout = -1.0f);
    // Ends every download and file read registered under the key; their waiters get "cancelled".
    static void CancelRequest(const std::string& key);

    // A 64-bit hash of the address, the same in every run.
    [[nodiscard]] static std::uint64_t AddressKey(std::string_view url) noexcept;
    // The cache file of an address: the temporary cache folder, "/CACHE" and the key in decimal.
    [[nodiscard]] static std::string CacheFilePath(std::string_view url);
};

}  // namespace ZRCore::Utils
