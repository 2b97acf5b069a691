#pragma once
// The request descriptors of a backend cache: data holders a backend client fills and queues.
// Beyond their defaults only RequestData has behaviour, its key-table form.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Routine.h"
#include "sdk/base/Json/JsonValue.h"

namespace ZRServer::Requests {
class ServerObjectBase;
class ServerObjectDocument;
}  // namespace ZRServer::Requests

namespace ZRServer::Server {

class ServerCache {
public:
    enum class QueueStatus : std::int32_t {
        NEW_REQUEST = 0,
        IN_PROGRESS = 1,
        CANCELED = 2,
        TIMEOUT = 3,
        ERROR = 4,
        REPEAT = 5,
        FINISHED = 6,
        REFRESH = 7
    };

    struct ProgressDetail {
        std::string status;
        float completion = 0.0f;
        ZRCore::Utils::JsonObject partialData;
    };

    struct QueueCallbacks {
        std::function<void(const ProgressDetail&)> progress;
        std::function<void(const ZRCore::Utils::JsonObject&)> error;
        std::string group;
    };

    struct CacheSearchCriteria {
        std::optional<std::type_index> type;  // the data-object class searched for
        std::map<std::string, std::string> fieldData;
        bool includeInServerResponse = false;
    };

    struct RequestData {
        RequestData();

        ZRCore::Utils::JsonObject args;
        std::int64_t time;  // device-clock epoch milliseconds at creation
        std::string uri;
        std::string argsString;

        // {"args": args, "time": time as a 64-bit int, "uri": uri}.
        [[nodiscard]] ZRCore::Utils::JsonObject GenerateHashTable() const;
        // Nothing when "time" is missing or not a 64-bit int; "args" other than a table reads as
        // empty, "uri" other than text as empty.
        [[nodiscard]] static std::optional<RequestData> FromHashtable(const ZRCore::Utils::JsonObject& table);
        // The JSON text of GenerateHashTable(), written by the engine's JSON package.
        [[nodiscard]] std::string GetJson() const;
    };

    struct Request {
        std::string method = "GET";
        std::string endpoint;
        std::string uriObject;
        std::string action;
        std::string requestHash;
        std::string urlOverride;
        std::int64_t utcOffset = 0;
        RequestData requestData;
        bool saveRequestOnExit = false;
        bool forceDoRequest = false;
        // Transient: not kept with a stored request.
        bool requiresAuthToken = false;
        ZRCore::Utils::JsonObject unAuthPayload;
        std::vector<std::string> cacheObjectIDs;
        bool requireCacheDependencies = true;
        CacheSearchCriteria hitCacheSearch;
        std::vector<CacheSearchCriteria> helperCacheSearch;
        bool cacheToDisk = false;
        bool doHeadRequest = false;
        std::int64_t cachedTimestamp = 0;
        bool retryRequestFromDisk = false;
        bool ignoreFrozenRequestsFlag = false;
    };

    struct QueueItem {
        QueueItem();

        std::int64_t creationTimeStamp;  // device-clock epoch milliseconds at creation
        QueueStatus status = QueueStatus::NEW_REQUEST;
        std::string uri;
        Request request;
        // The object the answer fills; the item keeps it alive until then.
        std::shared_ptr<Requests::ServerObjectBase> dependantObject;
        float responseTimeout = 0.0f;
        std::int64_t cacheTimeout = 0;
        bool sessionAvailable = false;
        std::int32_t timeoutRetryCount = 0;
        bool showPopupForErrors = false;
        std::string cacheKey;
        ZRCore::Utils::JsonObject options;
        bool ditchRequestIfCanceled = false;
        std::int32_t numRetries = 0;
        // Transient.
        std::vector<QueueCallbacks> callbacks;
        engine::Coroutine timeoutRoutine;  // waits for the response time-out
    };

    // Root of the legacy backend cache: documents by cache key.
    struct CacheSerializer {
        std::map<std::string, std::shared_ptr<Requests::ServerObjectDocument>> cacheObjects;
    };

    ServerCache() = delete;
};

}  // namespace ZRServer::Server
