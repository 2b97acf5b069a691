#pragma once
// The request file "core_requests_cache.dat.gz" in the persistent data folder: the keepable
// requests that were not sent yet, kept for the next start (layout: CoreRequestsFile, list:
// CoreRequestsEncoding). A write replaces the file atomically, so a crash leaves the old list or
// the new one. Writes are serialised by m_cacheWriteLock; reading takes no lock and happens only
// when the request queue is made.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "sdk/services/CoreRequests/CoreRequest.h"
#include "sdk/services/CoreRequests/CoreRequestsFile.h"

namespace ZRCore::CoreRequests {

class CoreRequestsCache {
public:
    static constexpr const char* FILE_NAME = "core_requests_cache.dat.gz";

    // The path is fixed from the persistent data folder of the moment.
    CoreRequestsCache();

    // The largest file read: the largest content and room for gzip's framing of it.
    static constexpr std::size_t MAX_FILE_BYTES = CoreRequestsFile::MAX_CONTENT_BYTES + 1024 * 1024;

    // The stored list; empty when there is none. A file that is larger than MAX_FILE_BYTES, cannot
    // be read or decompressed, or whose list does not decode, is kept aside as its name and
    // ".damaged-" with the UTC time.
    [[nodiscard]] std::vector<CoreRequest> Read();
    // Replaces the file with the list, an empty one included. Requests beyond the file's maximum
    // size are left out (logged); false when nothing could be written (the old file stays).
    bool Write(std::span<const CoreRequest> requests);
    // Deletes the file when it exists.
    void NukeCache();

    [[nodiscard]] const std::filesystem::path& Path() const noexcept { return m_path; }

private:
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> GetCacheStream() const;
    void KeepAside() const;

    std::filesystem::path m_path;
    std::mutex m_cacheWriteLock;
};

}  // namespace ZRCore::CoreRequests
