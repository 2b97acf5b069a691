/*
 * Turns a request descriptor into a key table and back, and into JSON text. GenerateHashTable and
 * FromHashtable share the same three keys, so they must change together; argsString is not among
 * them and comes back empty. GetJson starts from the same table and converts it recursively.
 */
#include "sdk/settings/Server/ServerCache.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Overloaded.h"
#include "sdk/base/Time/TimeUtils.h"

namespace ZRServer::Server {

using ZRCore::Utils::JsonArray;
using ZRCore::Utils::JsonObject;
using ZRCore::Utils::JsonValue;

namespace {

constexpr std::string_view KEY_ARGS = "args";
constexpr std::string_view KEY_TIME = "time";
constexpr std::string_view KEY_URI = "uri";

// The null, list and table overloads win over the generic one, so only plain values reach the
// direct conversion at the end.
nlohmann::json ToPackageJson(const JsonValue& value) {
    return value.Visit(engine::Overloaded{
        [](std::nullptr_t) { return nlohmann::json(); },
        [](const JsonArray& list) {
            // Starting from an explicit array keeps an empty list as [] rather than null.
            auto array = nlohmann::json::array();
            for (const auto& element : list) array.push_back(ToPackageJson(element));
            return array;
        },
        [](const JsonObject& table) {
            auto object = nlohmann::json::object();
            for (const auto& member : table) object[member.key] = ToPackageJson(member.value);
            return object;
        },
        [](const auto& plain) { return nlohmann::json(plain); },
    });
}

}  // namespace

ServerCache::RequestData::RequestData() : time(ZRCore::Utils::TimeUtils::GetEpochTimeMills()) {}

ServerCache::QueueItem::QueueItem() : creationTimeStamp(ZRCore::Utils::TimeUtils::GetEpochTimeMills()) {}

JsonObject ServerCache::RequestData::GenerateHashTable() const {
    JsonObject table;
    table.Set(std::string(KEY_ARGS), args);
    table.Set(std::string(KEY_TIME), time);
    table.Set(std::string(KEY_URI), uri);
    return table;
}

std::optional<ServerCache::RequestData> ServerCache::RequestData::FromHashtable(const JsonObject& table) {
    const JsonValue* stamp = table.Find(KEY_TIME);
    const auto* time = stamp == nullptr ? nullptr : stamp->As<std::int64_t>();
    // Without its time a cached entry cannot be dated, so it is no entry rather than a thrown load.
    if (time == nullptr) return std::nullopt;
    // The constructor stamps the current time, which the stored one must then replace to keep the
    // entry's real age.
    RequestData data;
    data.time = *time;
    if (const JsonValue* args = table.Find(KEY_ARGS); args != nullptr && args->Is<JsonObject>())
        data.args = *args->As<JsonObject>();
    if (const JsonValue* uri = table.Find(KEY_URI); uri != nullptr && uri->Is<std::string>())
        data.uri = *uri->As<std::string>();
    return data;
}

std::string ServerCache::RequestData::GetJson() const {
    // The indent of -1 puts the text on one line, and the replace handler substitutes invalid
    // UTF-8, where the default handler would throw.
    return ToPackageJson(GenerateHashTable()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace ZRServer::Server
