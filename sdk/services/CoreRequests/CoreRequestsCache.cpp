#include "sdk/services/CoreRequests/CoreRequestsCache.h"

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Exceptions.h"
#include "platform/os/Files.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/services/CoreRequests/CoreRequestsEncoding.h"
#include "sdk/services/CoreRequests/CoreRequestsFile.h"

namespace ZRCore::CoreRequests {

using Debugging::Debugger;
using platform::Files;

CoreRequestsCache::CoreRequestsCache()
    : m_path(std::filesystem::path(engine::Application::persistentDataPath()) / FILE_NAME) {}

std::optional<std::vector<std::uint8_t>> CoreRequestsCache::GetCacheStream() const {
    if (!Files::Exists(m_path)) return std::nullopt;
    std::string failure = "the file cannot be read, or is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
    if (const auto file = Files::ReadAllBytes(m_path, MAX_FILE_BYTES)) {
        try {
            return CoreRequestsFile::Unpack(*file);
        } catch (const IOException& e) {
            failure = e.what();
        }
    }
    Debugger::Error("GetCacheStream() Failed to get stream at '" + m_path.string() + "': " + failure);
    KeepAside();
    return std::nullopt;
}

std::vector<CoreRequest> CoreRequestsCache::Read() {
    Debugger::Log("Read()", SharedSystems::SERVER_CACHE);
    const auto content = GetCacheStream();
    if (!content) {
        Debugger::Log("Read() Cache does not exist", SharedSystems::SERVER_CACHE);
        return {};
    }
    try {
        auto requests = CoreRequestsEncoding::Decode(*content);
        Debugger::Log("Read() Cache loaded successfully", SharedSystems::SERVER_CACHE);
        return requests;
    } catch (const FormatException& e) {
        Debugger::Error(std::string("Read() Failed to read cache: ") + e.what());
        KeepAside();
        return {};
    }
}

void CoreRequestsCache::KeepAside() const {
    // Neither the next write nor a later start may lose what a damaged file still holds.
    if (const auto aside = Files::KeepAside(m_path))
        Debugger::Error("Read() the damaged request file is kept as '" + aside->string() + "'");
}

bool CoreRequestsCache::Write(std::span<const CoreRequest> requests) {
    const std::lock_guard lock(m_cacheWriteLock);
    Debugger::Log("Write()", SharedSystems::SERVER_CACHE);
    std::vector<std::uint8_t> file;
    try {
        const auto encoded = CoreRequestsEncoding::Encode(requests, CoreRequestsFile::MAX_CONTENT_BYTES);
        if (encoded.count < requests.size())
            Debugger::Error("Write() the request file is full: " + std::to_string(requests.size() - encoded.count) +
                            " of " + std::to_string(requests.size()) + " requests are not kept");
        file = CoreRequestsFile::Pack(encoded.bytes);
    } catch (const Exception& e) {
        Debugger::Error(std::string("Write() Failed to write cache: ") + e.what());
        return false;
    }
    // Replaced whole: a write cut short must leave the last complete file, not half of a new one.
    if (!Files::CreateDirectories(m_path.parent_path()) || !Files::WriteAllBytesAtomic(m_path, file)) {
        Debugger::Error("Write() Failed to write cache at '" + m_path.string() + "'");
        return false;
    }
    Debugger::Log("Write() cache written successfully", SharedSystems::SERVER_CACHE);
    return true;
}

void CoreRequestsCache::NukeCache() {
    if (!Files::Exists(m_path)) return;
    if (Files::Delete(m_path)) Debugger::Log("Cache nuked!", SharedSystems::SERVER_CACHE);
}

}  // namespace ZRCore::CoreRequests
