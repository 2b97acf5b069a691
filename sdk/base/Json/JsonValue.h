#pragma once
// The value model of the SDK's JSON reader and writer: null, booleans, 32-bit and 64-bit ints,
// 32-bit floats (what the reader produces), doubles (accepted by the writer), UTF-8 text, arrays
// and objects.
//
// JsonObject is a hash table from text key (JsonKey) to value: a key occurs once and a later Set
// replaces the value. Members stay in insertion order, so compact output is stable, though nothing
// may rely on it. Small objects are searched linearly; larger ones build an index of member
// positions, each beside part of its key's hash, so that a search reads a member only when that
// part matches. A copy of a middling object is searched linearly until its first insertion builds
// its index.
//
// Typed access goes through Is<T>() and As<T>(), T being one of bool, std::int32_t, std::int64_t,
// float, double, std::string, JsonArray or JsonObject:
//
//     if (const auto* count = value.As<std::int32_t>()) use(*count);
//
// Equality compares kinds exactly (the int 2 is not the float 2) and objects by their members in
// any order.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/base/Json/JsonKey.h"

namespace ZRCore::Utils {

class JsonValue;
struct JsonMember;

using JsonArray = std::vector<JsonValue>;

template <typename T>
concept JsonCharacter = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
    std::same_as<T, char16_t> || std::same_as<T, char32_t>;

template <typename T>
concept JsonInteger = std::integral<T> && !std::same_as<T, bool> && !JsonCharacter<T>;

class JsonObject {
public:
    using const_iterator = std::vector<JsonMember>::const_iterator;

    JsonObject() noexcept;
    // A repeated key keeps its last value.
    JsonObject(std::initializer_list<JsonMember> members);
    // Takes the members as they stand, its index built once; a repeated key keeps its last value at
    // the place of its first, as Set one member after another would leave it.
    explicit JsonObject(std::vector<JsonMember> members);
    JsonObject(const JsonObject& other);
    JsonObject(JsonObject&& other) noexcept;
    JsonObject& operator=(const JsonObject& other);
    JsonObject& operator=(JsonObject&& other) noexcept;
    ~JsonObject();

    [[nodiscard]] std::size_t Count() const noexcept;
    // Room for that many members, so that adding them one by one moves none.
    void Reserve(std::size_t count);
    [[nodiscard]] bool Contains(std::string_view key) const noexcept { return Find(key) != nullptr; }
    [[nodiscard]] const JsonValue* Find(std::string_view key) const noexcept;
    [[nodiscard]] JsonValue* Find(std::string_view key) noexcept;
    // Inserts or replaces; answers the stored value, valid until the object next changes.
    JsonValue& Set(JsonKey key, JsonValue value);
    // The stored value of the key, added as null when absent, and whether it was added: one search
    // where a Find and a Set would take two.
    std::pair<JsonValue&, bool> FindOrAdd(JsonKey key);
    // False when the key is absent.
    bool Remove(std::string_view key);

    [[nodiscard]] const_iterator begin() const noexcept;
    [[nodiscard]] const_iterator end() const noexcept;

    friend bool operator==(const JsonObject& a, const JsonObject& b) noexcept;

private:
    static constexpr std::size_t NOT_FOUND = std::numeric_limits<std::size_t>::max();
    // Up to this many members a linear search beats hashing the key: most members differ from it
    // in length. An analytics event's table (a dozen common parameters and a few of its own) then
    // builds no index at all.
    static constexpr std::size_t LINEAR_SEARCH_LIMIT = 16;
    // A copy up to this size leaves its index to its first insertion: most such copies (an
    // analytics event's table) are only written out, and a scan of so few members costs less than
    // building an index that is never read.
    static constexpr std::size_t UNINDEXED_COPY_LIMIT = 32;

    // Open addressing: each slot holds a key's hash in its high half and the member's position + 1
    // in its low half (0 marks a free slot). One pointer wide, so that every value holding an
    // object stays small: the slot count lives in the table's first word.
    class SlotTable {
    public:
        SlotTable() noexcept = default;
        // count free slots; count is a power of two.
        explicit SlotTable(std::size_t count);
        SlotTable(const SlotTable& other);
        SlotTable(SlotTable&& other) noexcept = default;
        SlotTable& operator=(const SlotTable& other);
        SlotTable& operator=(SlotTable&& other) noexcept = default;

        [[nodiscard]] bool Empty() const noexcept { return !m_words; }
        [[nodiscard]] std::size_t Size() const noexcept { return m_words ? static_cast<std::size_t>(m_words[0]) : 0; }
        [[nodiscard]] std::uint64_t& operator[](std::size_t slot) noexcept { return m_words[slot + 1]; }
        [[nodiscard]] std::uint64_t operator[](std::size_t slot) const noexcept { return m_words[slot + 1]; }

    private:
        std::unique_ptr<std::uint64_t[]> m_words;
    };

    // The member of the key, added with a null value when absent (the flag).
    std::pair<JsonValue&, bool> Place(JsonKey&& key);
    [[nodiscard]] static std::uint32_t HashOf(std::string_view key) noexcept;
    [[nodiscard]] std::size_t IndexOf(std::string_view key) const noexcept;
    [[nodiscard]] std::size_t SlotOf(std::string_view key, std::uint32_t hash) const noexcept;
    // Files the member at `position` in a table where its key is known to be absent.
    void Index(std::uint32_t hash, std::size_t position) noexcept;
    // A table of twice the room, filled from the old one's hashes without reading a key.
    void GrowIndex();
    // The index of the members as they stand (none while the object is small), a repeated key
    // merged into its first member.
    void RebuildIndex();
    // Fills a table of slotCount slots in the order of the members' home slots; answers the positions
    // of the members whose key an earlier member holds, each value moved to that earlier member.
    [[nodiscard]] std::vector<std::size_t> FillIndex(std::size_t slotCount);
    // Merges each repeated key into its first member by comparing every pair: for objects of at most
    // LINEAR_SEARCH_LIMIT members.
    void MergeRepeatedKeys();
    // Removes the members at the positions, given in any order.
    void Drop(std::vector<std::size_t> positions);

    std::vector<JsonMember> m_members;
    // Empty while the object is small.
    SlotTable m_slots;
};

class JsonValue {
public:
    JsonValue() noexcept = default;
    JsonValue(std::nullptr_t) noexcept {}
    // A template, so that pointers do not silently become booleans.
    template <std::same_as<bool> B>
    JsonValue(B value) noexcept : m_value(value) {}
    // Integer types whose range fits become 32-bit ints, the rest 64-bit ints (an unsigned 64-bit
    // value beyond the signed range becomes a double).
    template <JsonInteger T>
    JsonValue(T value) noexcept : m_value(Number(value)) {}
    // A character is not a number, and the writer has no form for one.
    template <JsonCharacter C>
    JsonValue(C) = delete;
    JsonValue(float value) noexcept : m_value(value) {}
    JsonValue(double value) noexcept : m_value(value) {}
    JsonValue(const char* text) : m_value(std::string(text)) {}
    JsonValue(std::string_view text) : m_value(std::string(text)) {}
    JsonValue(std::string text) noexcept : m_value(std::move(text)) {}
    JsonValue(JsonArray array) noexcept : m_value(std::move(array)) {}
    JsonValue(JsonObject object) noexcept : m_value(std::move(object)) {}

    [[nodiscard]] bool IsNull() const noexcept { return std::holds_alternative<std::nullptr_t>(m_value); }
    template <typename T>
    [[nodiscard]] bool Is() const noexcept {
        return std::holds_alternative<T>(m_value);
    }
    // Null when the value is of another kind.
    template <typename T>
    [[nodiscard]] const T* As() const noexcept {
        return std::get_if<T>(&m_value);
    }
    template <typename T>
    [[nodiscard]] T* As() noexcept {
        return std::get_if<T>(&m_value);
    }
    // Calls visitor with the held alternative (std::nullptr_t for null).
    template <typename Visitor>
    decltype(auto) Visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), m_value);
    }

    friend bool operator==(const JsonValue& a, const JsonValue& b) noexcept { return a.m_value == b.m_value; }

private:
    using Storage = std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, float, double, std::string,
                                 JsonArray, JsonObject>;

    template <JsonInteger T>
    static Storage Number(T value) noexcept {
        constexpr bool fitsInt =
            std::is_signed_v<T> ? sizeof(T) <= sizeof(std::int32_t) : sizeof(T) < sizeof(std::int32_t);
        constexpr bool fitsLong = std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t);
        if constexpr (fitsInt) {
            return static_cast<std::int32_t>(value);
        } else if constexpr (fitsLong) {
            return static_cast<std::int64_t>(value);
        } else {
            if (value <= static_cast<T>(std::numeric_limits<std::int64_t>::max()))
                return static_cast<std::int64_t>(value);
            return static_cast<double>(value);
        }
    }

    Storage m_value;
};

struct JsonMember {
    JsonKey key;
    JsonValue value;
};

}  // namespace ZRCore::Utils
