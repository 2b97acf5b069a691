#pragma once
// The reader of the backend cache that older versions kept in the persistent data folder. This
// version never writes it. The cache is looked for, in this order, as a gzip generation
// ("vorna_cache.dat.gz" and 1 or 2), as "vorna_cache.dat.bz" (gzip too, despite its name) and as
// the plain "vorna_cache.dat"; see LegacyCacheFile for the forms and ObjectStreamReader for what
// a stream may hold. Every fault ends as no cache, logged under SERVER_CACHE; callers then count
// legacy balances as 0.
//
// The first query loads the cache and keeps it for the run; while none could be loaded, every
// query tries again. The generation to read is kept in memory only. Main thread only.

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/engine/PerRun.h"
#include "sdk/economy/Legacy/LegacyCacheFile.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"
#include "sdk/settings/Server/ServerCache.h"

namespace ZRVorna {

class ServerCacheUtils {
public:
    using CacheSerializer = ZRServer::Server::ServerCache::CacheSerializer;

    static constexpr std::string_view SAVE_CACHE_SERIALIZED = "vorna_cache.dat";
    static constexpr std::string_view SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP = "vorna_cache.dat.bz";
    static constexpr std::string_view SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP = "vorna_cache.dat.gz";
    // Preferences value: the gzip generation to read first, or -1; reset to -1 when read.
    static constexpr std::string_view FILE_TO_LOAD = "FILE_TO_LOAD";

    // The first cached document of that object type, when it is a T; null otherwise or without a
    // cache.
    template <std::derived_from<ZRServer::Requests::ServerObjectDocument> T>
    [[nodiscard]] static std::shared_ptr<const T> GetFromCache(std::string_view objectType) {
        return std::dynamic_pointer_cast<const T>(FindDocument(objectType));
    }

    // Looks for the files and reads the first one found; null when there is none or it fails.
    [[nodiscard]] static std::shared_ptr<const CacheSerializer> LoadServerCacheSerialised();
    // Throws FormatException for anything but a cache's stream.
    [[nodiscard]] static CacheSerializer Deserialize(std::span<const std::uint8_t> stream);

private:
    [[nodiscard]] static std::shared_ptr<const ZRServer::Requests::ServerObjectDocument> FindDocument(
        std::string_view objectType);
    // At most two generations per load, from FILE_TO_LOAD or fileToLoad.
    [[nodiscard]] static std::optional<LegacyCacheFile::Bytes> ReadGzipGeneration();
    // The file's bytes, or none after logging why not.
    [[nodiscard]] static std::optional<LegacyCacheFile::Bytes> ReadOrLog(
        LegacyCacheFile::Bytes (*read)(const std::filesystem::path&), std::string_view fileName);
    [[nodiscard]] static std::filesystem::path PathOf(std::string_view fileName);
    [[nodiscard]] static bool Exists(std::string_view fileName);

    // What a run read came from that run's data folder: a run begun afterwards (a second launch in
    // the process, perhaps over another folder) reads its own.
    struct RunState {
        std::int32_t fileToLoad = 1;
        std::shared_ptr<const CacheSerializer> serverCache;
    };

    static engine::PerRun<RunState> s_thisRun;
};

}  // namespace ZRVorna
