/*
 * Describes, as constant tables, the classes, members and arrays known from the legacy cache's
 * serialized stream, and looks them up by name. A type name has to pass through CanonicalTypeName
 * first, because FindClass and FindArray compare it exactly with names that carry no library
 * qualification. FindMember then resolves a member within the class shape that was found. A name
 * that the tables do not list gets a null or empty answer, while a malformed type name throws.
 */
#include "sdk/economy/Legacy/CacheShapes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/engine/Exceptions.h"

namespace ZRVorna {
namespace {

using Type = StreamMemberType;

// These names are spelled the way CanonicalTypeName returns them, with each generic argument in
// its own brackets and no library name. A constant that kept a qualification would never match.
constexpr std::string_view BALANCE_PAIR = "System.Collections.Generic.KeyValuePair`2[[System.String],[System.Int32]]";
constexpr std::string_view DOCUMENT_PAIR =
    "System.Collections.Generic.KeyValuePair`2[[System.String],[ZRServer.Requests.ServerObjectDocument]]";
// The array names serve as member types only; FindArray goes by the element name, without the
// trailing "[]".
constexpr std::string_view BALANCE_PAIRS =
    "System.Collections.Generic.KeyValuePair`2[[System.String],[System.Int32]][]";
constexpr std::string_view DOCUMENT_PAIRS =
    "System.Collections.Generic.KeyValuePair`2[[System.String],[ZRServer.Requests.ServerObjectDocument]][]";
constexpr std::string_view BALANCES = "System.Collections.Generic.Dictionary`2[[System.String],[System.Int32]]";
constexpr std::string_view DOCUMENTS =
    "System.Collections.Generic.Dictionary`2[[System.String],[ZRServer.Requests.ServerObjectDocument]]";
constexpr std::string_view STRING_COMPARER = "System.Collections.Generic.GenericEqualityComparer`1[[System.String]]";
constexpr std::string_view DOCUMENT = "ZRServer.Requests.ServerObjectDocument";
constexpr std::string_view DOCUMENT_PREFIX = "ServerObjectDocument+";

constexpr CacheMemberShape Text(std::string_view name) { return {name, Type::STRING, {}, {}}; }
constexpr CacheMemberShape Primitive(std::string_view name, StreamPrimitive primitive) {
    return {name, Type::PRIMITIVE, primitive, {}};
}
constexpr CacheMemberShape SystemClass(std::string_view name, std::string_view typeName) {
    return {name, Type::SYSTEM_CLASS, {}, typeName};
}

constexpr std::array CACHE_SERIALIZER_MEMBERS{SystemClass("cacheObjects", DOCUMENTS)};
// Declared by the document base class, so the stream may name them with that class's prefix.
constexpr std::array DOCUMENT_MEMBERS{Text("objectID"),
                                      Text("objectType"),
                                      Primitive("deletedOn", StreamPrimitive::INT64),
                                      Primitive("createdOn", StreamPrimitive::INT64),
                                      Primitive("updatedOn", StreamPrimitive::INT64),
                                      Primitive("isTempObject", StreamPrimitive::BOOLEAN)};
constexpr std::array BANK_MEMBERS{SystemClass("balances", BALANCES)};
constexpr std::array INVENTORY_MEMBERS{SystemClass("balances", BALANCES), Text("playerID")};
// A .NET dictionary is serialized through these four members, with its entries in the
// KeyValuePairs array. The two dictionary shapes differ only in the pair type of that array.
constexpr std::array BALANCES_MEMBERS{
    Primitive("Version", StreamPrimitive::INT32), SystemClass("Comparer", STRING_COMPARER),
    Primitive("HashSize", StreamPrimitive::INT32), SystemClass("KeyValuePairs", BALANCE_PAIRS)};
constexpr std::array DOCUMENTS_MEMBERS{
    Primitive("Version", StreamPrimitive::INT32), SystemClass("Comparer", STRING_COMPARER),
    Primitive("HashSize", StreamPrimitive::INT32), SystemClass("KeyValuePairs", DOCUMENT_PAIRS)};
// Lower case, since the stream names the pair's private fields and not its Key and Value
// properties.
constexpr std::array BALANCE_PAIR_MEMBERS{Text("key"), Primitive("value", StreamPrimitive::INT32)};
constexpr std::array DOCUMENT_PAIR_MEMBERS{Text("key"), CacheMemberShape{"value", Type::CLASS, {}, DOCUMENT}};

// The document base class has no entry of its own; Bank and Inventory list its members as
// inherited ones. The boolean separates system classes from the application's, and FindClass
// compares it too.
const std::array<CacheClassShape, 8> CLASSES{{
    {CacheShapeKind::CACHE_SERIALIZER,
     "ZRServer.Server.ServerCache.CacheSerializer",
     false,
     CACHE_SERIALIZER_MEMBERS,
     {}},
    {CacheShapeKind::BANK, "ZRServer.Requests.Bank", false, BANK_MEMBERS, DOCUMENT_MEMBERS},
    {CacheShapeKind::INVENTORY, "ZRServer.Requests.Inventory", false, INVENTORY_MEMBERS, DOCUMENT_MEMBERS},
    {CacheShapeKind::BALANCES, BALANCES, true, BALANCES_MEMBERS, {}},
    {CacheShapeKind::DOCUMENTS, DOCUMENTS, true, DOCUMENTS_MEMBERS, {}},
    {CacheShapeKind::BALANCE_PAIR, BALANCE_PAIR, true, BALANCE_PAIR_MEMBERS, {}},
    {CacheShapeKind::DOCUMENT_PAIR, DOCUMENT_PAIR, true, DOCUMENT_PAIR_MEMBERS, {}},
    {CacheShapeKind::STRING_COMPARER, STRING_COMPARER, true, {}, {}},
}};

}  // namespace

// Name and kind must both match: "ZRServer.Requests.Bank" asked for as a system class gives null.
// The result points into the constant table, so it stays valid and the caller does not own it.
const CacheClassShape* CacheShapes::FindClass(std::string_view canonicalName, bool systemClass) noexcept {
    const auto found = std::find_if(CLASSES.begin(), CLASSES.end(), [&](const CacheClassShape& shape) {
        return shape.name == canonicalName && shape.systemClass == systemClass;
    });
    return found == CLASSES.end() ? nullptr : &*found;
}

const CacheMemberShape* CacheShapes::FindMember(const CacheClassShape& shape, std::string_view memberName) noexcept {
    const auto named = [](std::span<const CacheMemberShape> members, std::string_view name) -> const CacheMemberShape* {
        const auto found = std::find_if(members.begin(), members.end(),
                                        [name](const CacheMemberShape& member) { return member.name == name; });
        return found == members.end() ? nullptr : &*found;
    };
    if (const CacheMemberShape* own = named(shape.members, memberName)) return own;
    // The prefix is removed only after the class's own members were tried, and the rest is looked
    // up among the inherited ones alone. For Bank, "ServerObjectDocument+objectID" finds objectID,
    // but "ServerObjectDocument+balances" finds nothing.
    if (memberName.starts_with(DOCUMENT_PREFIX)) memberName.remove_prefix(DOCUMENT_PREFIX.size());
    return named(shape.inheritedMembers, memberName);
}

std::optional<CacheShapeKind> CacheShapes::FindArray(std::string_view canonicalElementName) noexcept {
    if (canonicalElementName == BALANCE_PAIR) return CacheShapeKind::BALANCE_PAIRS;
    if (canonicalElementName == DOCUMENT_PAIR) return CacheShapeKind::DOCUMENT_PAIRS;
    return std::nullopt;
}

// Copies the name without the library qualifications of its generic arguments:
// "List`1[[System.Int32, mscorlib]]" becomes "List`1[[System.Int32]]". Unbalanced brackets, too
// deep nesting or a qualification outside all brackets throw a FormatException.
std::string CacheShapes::CanonicalTypeName(std::string_view typeName) {
    // Brackets alternate: a generic's argument list holds arguments, each argument may be a generic
    // with a list of its own. A comma directly inside an argument starts its library qualification.
    enum class Bracket { LIST, ARGUMENT };
    std::vector<Bracket> open;
    std::string canonical;
    canonical.reserve(typeName.size());
    for (std::size_t i = 0; i < typeName.size(); ++i) {
        const char c = typeName[i];
        if (c == '[') {
            // Tested before the push, so the stack never grows beyond the limit, however long the
            // name is.
            if (open.size() == MAX_TYPE_NAME_NESTING) throw ZRCore::FormatException("type name nests too deeply");
            // At the top level or inside an argument a bracket opens a list; inside a list it
            // opens an argument. The "[]" of an array type therefore passes as an empty list and
            // is copied unchanged.
            open.push_back(open.empty() || open.back() == Bracket::ARGUMENT ? Bracket::LIST : Bracket::ARGUMENT);
        } else if (c == ']') {
            if (open.empty()) throw ZRCore::FormatException("type name has an unmatched ']'");
            open.pop_back();
        } else if (c == ',' && !open.empty() && open.back() == Bracket::ARGUMENT) {
            // The qualification has to run up to the bracket that closes its argument. Reaching a
            // '[' or the end of the name first means that it is damaged.
            const std::size_t end = typeName.find_first_of("[]", i);
            if (end == std::string_view::npos || typeName[end] != ']')
                throw ZRCore::FormatException("type name has a damaged library qualification");
            // One short of the ']', so that the loop's increment lands on it and the bracket is
            // popped and copied as usual.
            i = end - 1;
            continue;
        } else if (c == ',' && open.empty()) {
            throw ZRCore::FormatException("type name carries a library qualification of its own");
        }
        // A comma directly inside a list also gets here and is kept, since it separates arguments,
        // as in "[[A],[B]]".
        canonical.push_back(c);
    }
    if (!open.empty()) throw ZRCore::FormatException("type name has an unmatched '['");
    return canonical;
}

}  // namespace ZRVorna
