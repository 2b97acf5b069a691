/*
 * Finds the bytes of the legacy cache, turns them into an object graph and answers queries for
 * single documents from it. A query enters at FindDocument, which calls LoadServerCacheSerialised
 * when the run state holds no cache. The load tries the file forms in turn until one yields bytes,
 * and Deserialize then passes these through ObjectStreamReader and ObjectGraphBinder. FindDocument
 * keeps the cache in the run state, and ReadGzipGeneration keeps the generation number there.
 */
#include "sdk/economy/Legacy/ServerCacheUtils.h"

#include <limits>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/os/Files.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/economy/Legacy/ObjectGraphBinder.h"
#include "sdk/economy/Legacy/ObjectStreamReader.h"

namespace ZRVorna {
namespace {

using ZRCore::Debugging::Debugger;

void Log(std::string_view text) { Debugger::Log(text, SharedSystems::SERVER_CACHE); }

void LogFailure(const ZRCore::Exception& e) {
    Debugger::Log(std::string("Failed to deserialize. Reason: ") + e.what(), SharedSystems::SERVER_CACHE,
                  Debugger::Colour::RED);
}

// The number follows without a separator: 2 gives "vorna_cache.dat.gz2".
std::string GenerationFile(std::int32_t generation) {
    return std::string(ServerCacheUtils::SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP) + std::to_string(generation);
}

}  // namespace

engine::PerRun<ServerCacheUtils::RunState> ServerCacheUtils::s_thisRun;

// A form that cannot be read falls through to the next one, but bytes that were read and then fail
// to deserialize end the load: the remaining forms are not tried.
std::shared_ptr<const ServerCacheUtils::CacheSerializer> ServerCacheUtils::LoadServerCacheSerialised() {
    // Presence is checked up front so that the log tells an absent cache from one that was there
    // but gave no bytes.
    const bool hasGeneration = Exists(GenerationFile(1)) || Exists(GenerationFile(2));
    const bool hasBzip = Exists(SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP);
    const bool hasPlain = Exists(SAVE_CACHE_SERIALIZED);
    if (!hasGeneration && !hasBzip && !hasPlain) {
        Log("Binary cache file was not found");
        return nullptr;
    }
    std::optional<LegacyCacheFile::Bytes> stream;
    if (hasGeneration) stream = ReadGzipGeneration();
    if (!stream && hasBzip) stream = ReadOrLog(&LegacyCacheFile::ReadCompressed, SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP);
    if (!stream && hasPlain) stream = ReadOrLog(&LegacyCacheFile::ReadPlain, SAVE_CACHE_SERIALIZED);
    if (!stream) {
        Log("Stream was null");
        return nullptr;
    }
    try {
        auto cache = std::make_shared<const CacheSerializer>(Deserialize(*stream));
        Log("cache loaded successfully");
        return cache;
    } catch (const ZRCore::Exception& e) {
        LogFailure(e);
        return nullptr;
    }
}

ServerCacheUtils::CacheSerializer ServerCacheUtils::Deserialize(std::span<const std::uint8_t> stream) {
    return ObjectGraphBinder::Bind(ObjectStreamReader::Read(stream));
}

std::shared_ptr<const ZRServer::Requests::ServerObjectDocument> ServerCacheUtils::FindDocument(
    std::string_view objectType) {
    // A reference to the run's own slot, so that the assignment below keeps the cache for later
    // queries; a failed load leaves it null.
    std::shared_ptr<const CacheSerializer>& cache = s_thisRun.Get().serverCache;
    if (!cache) cache = LoadServerCacheSerialised();
    if (!cache) return nullptr;
    // The first match ends the search, even when GetFromCache then finds that it is not a T and
    // answers null.
    for (const auto& [id, document] : cache->cacheObjects)
        if (document && document->objectType == objectType) return document;
    return nullptr;
}

std::optional<LegacyCacheFile::Bytes> ServerCacheUtils::ReadGzipGeneration() {
    constexpr int ATTEMPTS = 2;
    std::int32_t& fileToLoad = s_thisRun.Get().fileToLoad;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const std::int32_t requested = engine::PlayerPrefs::GetInt(FILE_TO_LOAD, -1);
        if (requested != -1) {
            // Reset before the read, so a request is used once even when its file fails. With 2
            // stored, the first attempt reads generation 2; on failure the number becomes 3, and
            // the second attempt finds -1 here and reads 3.
            engine::PlayerPrefs::SetInt(FILE_TO_LOAD, -1);
            fileToLoad = requested;
        }
        try {
            return LegacyCacheFile::ReadCompressed(PathOf(GenerationFile(fileToLoad)));
        } catch (const ZRCore::Exception&) {
            Log("Failed to load file: " + std::to_string(fileToLoad));
            // A stored generation at the end of the int range has no next one to try.
            if (fileToLoad == std::numeric_limits<std::int32_t>::max()) break;
            ++fileToLoad;
        }
    }
    return std::nullopt;
}

std::optional<LegacyCacheFile::Bytes> ServerCacheUtils::ReadOrLog(
    LegacyCacheFile::Bytes (*read)(const std::filesystem::path&), std::string_view fileName) {
    try {
        return read(PathOf(fileName));
    } catch (const ZRCore::Exception& e) {
        LogFailure(e);
        return std::nullopt;
    }
}

std::filesystem::path ServerCacheUtils::PathOf(std::string_view fileName) {
    return std::filesystem::path(engine::Application::persistentDataPath()) / fileName;
}

bool ServerCacheUtils::Exists(std::string_view fileName) { return platform::Files::Exists(PathOf(fileName)); }

}  // namespace ZRVorna
