#pragma once
// Writes object streams record by record, as the binary serialisation format lays them out, for
// the legacy cache tests and the fuzz seeds: the reader is checked against streams built from the
// format's rules, not from its own code. LegacyCacheStream() writes a whole cache the way an old
// version did: documents queued after the root and referred to, shared strings referenced, later
// pairs declared by id, inherited members under the base class prefix.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zrtest {

using StreamBytes = std::vector<std::uint8_t>;

// A member's name and declared type: its binary type byte and the extra type information.
struct StreamMember {
    std::string name;
    std::uint8_t type = 0;
    std::uint8_t primitive = 0;  // for type 0 (primitive)
    std::string className{};     // for types 3 (system class) and 4 (class)
    std::int32_t library = 0;    // for type 4
};

class ObjectStreamWriter {
public:
    static constexpr std::uint8_t PRIMITIVE = 0, STRING = 1, OBJECT = 2, SYSTEM_CLASS = 3, CLASS = 4;
    static constexpr std::uint8_t BOOLEAN = 1, INT32 = 8, INT64 = 9;

    ObjectStreamWriter& Byte(std::uint8_t value) {
        m_bytes.push_back(value);
        return *this;
    }
    ObjectStreamWriter& Int32(std::int32_t value) { return LittleEndian(static_cast<std::uint32_t>(value), 4); }
    ObjectStreamWriter& Int64(std::int64_t value) { return LittleEndian(static_cast<std::uint64_t>(value), 8); }
    // The byte length in seven-bit groups, low group first, then the bytes.
    ObjectStreamWriter& Text(std::string_view text) { return Length(text.size()).Raw(text); }
    ObjectStreamWriter& Length(std::uint64_t length) {
        do {
            Byte(static_cast<std::uint8_t>((length & 0x7Fu) | (length > 0x7F ? 0x80u : 0u)));
            length >>= 7;
        } while (length != 0);
        return *this;
    }
    ObjectStreamWriter& Raw(std::string_view bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }

    ObjectStreamWriter& Header(std::int32_t rootId, std::int32_t major = 1) {
        return Byte(0).Int32(rootId).Int32(-1).Int32(major).Int32(0);
    }
    ObjectStreamWriter& Library(std::int32_t id, std::string_view name) { return Byte(12).Int32(id).Text(name); }
    // Record 5 (with a library) or, for library 0, record 4 (a system class); the member values
    // follow.
    ObjectStreamWriter& Class(std::int32_t id, std::string_view name, const std::vector<StreamMember>& members,
                              std::int32_t library = 0) {
        Byte(library == 0 ? 4 : 5).Int32(id).Text(name).Int32(static_cast<std::int32_t>(members.size()));
        for (const StreamMember& member : members) Text(member.name);
        for (const StreamMember& member : members) Byte(member.type);
        for (const StreamMember& member : members) {
            if (member.type == PRIMITIVE) Byte(member.primitive);
            if (member.type == SYSTEM_CLASS || member.type == CLASS) Text(member.className);
            if (member.type == CLASS) Int32(member.library);
        }
        return library == 0 ? *this : Int32(library);
    }
    // Record 1: an object of a class declared by object metadataId; the member values follow.
    ObjectStreamWriter& ClassWithId(std::int32_t id, std::int32_t metadataId) {
        return Byte(1).Int32(id).Int32(metadataId);
    }
    ObjectStreamWriter& String(std::int32_t id, std::string_view text) { return Byte(6).Int32(id).Text(text); }
    ObjectStreamWriter& Reference(std::int32_t id) { return Byte(9).Int32(id); }
    ObjectStreamWriter& Null() { return Byte(10); }
    // A one-dimensional array of system-class elements; the elements follow.
    ObjectStreamWriter& Array(std::int32_t id, std::int32_t length, std::string_view elementClass) {
        return Byte(7).Int32(id).Byte(0).Int32(1).Int32(length).Byte(SYSTEM_CLASS).Text(elementClass);
    }
    ObjectStreamWriter& End() { return Byte(11); }

    [[nodiscard]] const StreamBytes& Bytes() const noexcept { return m_bytes; }

private:
    ObjectStreamWriter& LittleEndian(std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }

    StreamBytes m_bytes;
};

// Class names as the cache's writer gave them, with the library qualification of each argument.
inline const std::string TEXT_TYPE = "[System.String, CoreLibrary, Version=4.0.0.0, Culture=neutral]";
inline const std::string INT_TYPE = "[System.Int32, CoreLibrary, Version=4.0.0.0, Culture=neutral]";
inline const std::string DOCUMENT_CLASS = "ZRServer.Requests.ServerObjectDocument";
inline const std::string DOCUMENT_TYPE = "[" + DOCUMENT_CLASS + ", Game, Version=0.0.0.0]";
inline const std::string BALANCE_PAIR = "System.Collections.Generic.KeyValuePair`2[" + TEXT_TYPE + "," + INT_TYPE + "]";
inline const std::string DOCUMENT_PAIR =
    "System.Collections.Generic.KeyValuePair`2[" + TEXT_TYPE + "," + DOCUMENT_TYPE + "]";
inline const std::string BALANCES = "System.Collections.Generic.Dictionary`2[" + TEXT_TYPE + "," + INT_TYPE + "]";
inline const std::string DOCUMENTS = "System.Collections.Generic.Dictionary`2[" + TEXT_TYPE + "," + DOCUMENT_TYPE + "]";
inline const std::string COMPARER = "System.Collections.Generic.GenericEqualityComparer`1[" + TEXT_TYPE + "]";
inline const std::string CACHE_CLASS = "ZRServer.Server.ServerCache.CacheSerializer";

// One cached document: "ZRServer.Requests.Bank" or "ZRServer.Requests.Inventory".
struct CachedDocument {
    std::string className;
    std::string objectType;
    std::map<std::string, std::int32_t> balances;
    std::string playerID{};  // inventories only
};

// A whole cache, root id 1, documents keyed by their ids, in key order.
StreamBytes LegacyCacheStream(const std::map<std::string, CachedDocument>& documents);

}  // namespace zrtest
