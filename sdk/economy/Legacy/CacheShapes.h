#pragma once
// The only classes the legacy cache reader accepts, with their members: the cache's root, its two
// document kinds, and the dictionaries, pairs, arrays and comparer that hold their balances and
// documents. A class or member outside this table is refused as it is read, so nothing else in a
// cache file is ever built.
//
// Class names are compared in their canonical form: the generic arguments keep their type names
// and lose their library qualification, so "Pair`2[[System.String, Lib, Version=1.0]]" reads as
// "Pair`2[[System.String]]".

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ZRVorna {

// How the stream declares a member's type (its binary type byte).
enum class StreamMemberType : std::uint8_t {
    PRIMITIVE = 0,
    STRING = 1,
    OBJECT = 2,
    SYSTEM_CLASS = 3,
    CLASS = 4,
    OBJECT_ARRAY = 5,
    STRING_ARRAY = 6,
    PRIMITIVE_ARRAY = 7,
};

// The primitive types read here, by the stream's primitive type byte.
enum class StreamPrimitive : std::uint8_t { BOOLEAN = 1, INT32 = 8, INT64 = 9 };

enum class CacheShapeKind : std::uint8_t {
    TEXT,
    CACHE_SERIALIZER,
    BANK,
    INVENTORY,
    BALANCES,   // dictionary text -> 32-bit int
    DOCUMENTS,  // dictionary text -> document
    BALANCE_PAIR,
    DOCUMENT_PAIR,
    BALANCE_PAIRS,    // array of balance pairs
    DOCUMENT_PAIRS,   // array of document pairs
    STRING_COMPARER,  // a dictionary's comparer of text keys
};

struct CacheMemberShape {
    std::string_view name;
    StreamMemberType type;
    StreamPrimitive primitive = StreamPrimitive::BOOLEAN;  // PRIMITIVE members only
    std::string_view typeName;                             // canonical; SYSTEM_CLASS and CLASS members only
};

struct CacheClassShape {
    CacheShapeKind kind;
    std::string_view name;  // canonical
    bool systemClass;       // written as a class of the platform library, without a library id
    std::span<const CacheMemberShape> members;
    // Members of the base class, which the stream may also name with the base class prefix.
    std::span<const CacheMemberShape> inheritedMembers = {};
};

class CacheShapes {
public:
    static constexpr std::size_t MAX_TYPE_NAME_NESTING = 8;

    [[nodiscard]] static const CacheClassShape* FindClass(std::string_view canonicalName, bool systemClass) noexcept;
    // The member of that stream name: its own name, or an inherited one with the base class prefix.
    [[nodiscard]] static const CacheMemberShape* FindMember(const CacheClassShape& shape,
                                                            std::string_view memberName) noexcept;
    // The kind of an array whose elements are of that canonical class.
    [[nodiscard]] static std::optional<CacheShapeKind> FindArray(std::string_view canonicalElementName) noexcept;
    // Throws FormatException for unbalanced brackets, nesting deeper than MAX_TYPE_NAME_NESTING or a
    // qualification outside a generic argument.
    [[nodiscard]] static std::string CanonicalTypeName(std::string_view typeName);
};

}  // namespace ZRVorna
