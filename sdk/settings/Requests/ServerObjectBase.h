#pragma once
// Base of every backend data object. Each concrete class has one key table (server key to field,
// see ServerObject.h); on it this base parses a backend answer into typed fields, writes the
// fields back into a key table, copies one object into another and answers a newer-than test.
//
// Answers and written forms use the SDK JSON value model: a number with a point is a 32-bit
// float, an integer a 32-bit int when it fits, else a 64-bit int. A missing or null key leaves
// its field alone. A value of another kind than its field is converted where it can be:
//   float -> int32/int64   rounded, halves to even; logs a precision warning
//   int64 -> float/int32   logs a precision warning; an int64 outside the 32-bit range fails
//   int32 -> float/int64   silently
//   number -> text         its decimal text; logs an error
//   text -> number         parsed; logs an error; a text that is no such number fails
// Any other pair (a bool for a number, a number for a bool, a bool for a text) leaves the field.
// A failure throws (OverflowException, FormatException; also for an array element of the wrong
// shape) out of the parse, and the fields parsed before keep their new values.
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "sdk/base/Json/JsonValue.h"
#include "sdk/settings/Server/MapObject.h"
#include "sdk/settings/Server/ServerCache.h"
#include "sdk/settings/Server/ServerObjectMappings.h"

namespace ZRServer::Server {
template <typename T>
struct ServerFieldCodec;
}

namespace ZRServer::Requests {

class ServerObjectBase {
public:
    virtual ~ServerObjectBase() = default;

    // The base answers true.
    [[nodiscard]] virtual bool IsNewer(const ServerObjectBase* cacheData) const;
    // The base does nothing.
    virtual void Initialise(std::string objectID);
    // Parses part of an answer that is kept for later; the base parses nothing.
    virtual void ParseResponePartial(const ZRCore::Utils::JsonObject& responseData, bool initEmptyArrays);
    // Empty (none) for the base.
    [[nodiscard]] virtual std::string GetObjectID() const;
    // Parses the kept answer when that has not happened yet; no object has dependencies to report.
    virtual std::vector<std::string> GetCacheDependecies();

    // Keeps the answer; parses it fully now, or only partially (ParseResponePartial). Nested objects,
    // array elements and dictionary values are filled by a full parse of their table.
    void ParseResponse(ZRCore::Utils::JsonObject responseData, bool populateNow);
    // Parses the kept answer if that has not happened yet.
    void Populate();
    // The mapped fields as a key table, in key order. Parses a kept answer first. An upload-only
    // write holds only keys registered as uploadable.
    [[nodiscard]] ZRCore::Utils::JsonObject GenerateHashTable(bool onlyUploadableFields);
    // Copies `other`, an object of the same class, through its key table; empty arrays are copied
    // as empty. An object of another class is refused with an error and nothing changes.
    void Clone(ServerObjectBase& other);

    void SetWriteToDisk() noexcept { m_writeToDisk = true; }
    [[nodiscard]] bool ShouldWriteToDisk() const noexcept { return m_writeToDisk; }
    [[nodiscard]] Server::ServerCache::QueueItem* QueueItemDependancy() const noexcept { return m_dependantQueueItem; }
    void SetQueueItemDependancy(Server::ServerCache::QueueItem* item) noexcept { m_dependantQueueItem = item; }
    // The data-object interface's print hook: a backend data object prints nothing.
    void Print(std::string_view /*message*/, int /*system*/) const noexcept {}
    // Records that every class's key table should exist by now; a debugging aid that nothing reads.
    static void SetAllMappingsShouldNowBeCreated(bool created) noexcept { s_debugMappingShouldHaveBeenSet = created; }

    // A data object has no record fields of its own: the bookkeeping below is never serialised.
    template <typename ZrVisitor>
    void ZrVisitFields(ZrVisitor&&) const {}
    template <typename ZrVisitor>
    void ZrVisitFields(ZrVisitor&&) {}

protected:
    ServerObjectBase() = default;
    ServerObjectBase(const ServerObjectBase&) = default;
    ServerObjectBase& operator=(const ServerObjectBase&) = default;
    ServerObjectBase(ServerObjectBase&&) noexcept = default;
    ServerObjectBase& operator=(ServerObjectBase&&) noexcept = default;

    // Parses the listed keys, in table order; keys the answer lacks or holds null are skipped.
    void ParseResponseForKeys(const ZRCore::Utils::JsonObject& responseData, const Server::KeyTable& keysToParse,
                              bool initEmptyArrays);

private:
    template <typename T>
    friend struct Server::ServerFieldCodec;

    // Parses with every key of the object's class; a class without a table logs and parses nothing.
    void ParseResponseInternal(const ZRCore::Utils::JsonObject& responseData, bool initEmptyArrays);

    // The value converted to `expected`, or nothing when the pair has no conversion. Throws for a
    // text that is no such number and for a 64-bit value outside the 32-bit range.
    [[nodiscard]] static std::optional<ZRCore::Utils::JsonValue> TryToCast(Server::FieldKind expected,
                                                                           const ZRCore::Utils::JsonValue& found,
                                                                           std::string_view key);
    // True for the three numeric kinds only: 32-bit and 64-bit ints, 32-bit floats.
    [[nodiscard]] static bool IsNumber(const ZRCore::Utils::JsonValue& value) noexcept;
    // The value as `T`; null for null, and for another kind after logging the mismatch.
    template <typename T>
    [[nodiscard]] static const T* GetValue(const ZRCore::Utils::JsonValue& value, std::string_view key) {
        if (value.IsNull()) return nullptr;
        if (const T* typed = value.As<T>()) return typed;
        LogKindMismatch(value, KindOf<T>(), key);
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] static constexpr Server::FieldKind KindOf() noexcept;
    static void LogKindMismatch(const ZRCore::Utils::JsonValue& value, Server::FieldKind requested,
                                std::string_view key);
    // The warning for a dictionary value that has no conversion to the dictionary's value kind.
    static void LogDictionaryMismatch(const ZRCore::Utils::JsonValue& value, Server::FieldKind expected,
                                      std::string_view key);

    std::optional<ZRCore::Utils::JsonObject> m_responseData;
    Server::ServerCache::QueueItem* m_dependantQueueItem = nullptr;
    bool m_populated = false;
    bool m_writeToDisk = false;

    static inline bool s_debugMappingShouldHaveBeenSet = false;
};

template <typename T>
constexpr Server::FieldKind ServerObjectBase::KindOf() noexcept {
    using Server::FieldKind;
    if constexpr (std::is_same_v<T, bool>)
        return FieldKind::BOOL;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return FieldKind::INT32;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return FieldKind::INT64;
    else if constexpr (std::is_same_v<T, float>)
        return FieldKind::FLOAT;
    else if constexpr (std::is_same_v<T, std::string>)
        return FieldKind::TEXT;
    else if constexpr (std::is_same_v<T, ZRCore::Utils::JsonArray>)
        return FieldKind::ARRAY;
    else {
        static_assert(std::is_same_v<T, ZRCore::Utils::JsonObject>, "not a kind of the SDK JSON model");
        return FieldKind::DICTIONARY;
    }
}

}  // namespace ZRServer::Requests
