/*
 * Rebuilds the cache's dictionaries and documents from the flat table of objects, starting at the
 * root and resolving each id when its slot is reached. Find does the resolving and the kind check
 * for every slot that refers to an object, and Member supplies those slots by name. ForEachPair
 * walks both sorts of dictionary: the outer one yields documents, whose balances are walked by the
 * same method. Text and ForEachPair charge the running total in Spend as they go, so one binder
 * serves one graph.
 */
#include "sdk/economy/Legacy/ObjectGraphBinder.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/engine/Exceptions.h"
#include "sdk/settings/Requests/Bank.h"
#include "sdk/settings/Requests/Inventory.h"

namespace ZRVorna {
namespace {

using ZRServer::Requests::ServerObjectDocument;
using ZRServer::Server::ServerCache;

[[noreturn]] void Refuse(const std::string& why) { throw ZRCore::FormatException("legacy cache: " + why); }

// The member of that name; a member the stream left out reads as null.
const StreamValue& Member(const StreamObject& object, std::string_view name) {
    // Static, because the function returns a reference that must outlive the call.
    static const StreamValue NONE;
    const auto found = std::find_if(object.members.begin(), object.members.end(),
                                    [name](const auto& member) { return member.first == name; });
    return found == object.members.end() ? NONE : found->second;
}

// T must match the type the shape gives the member, since std::get throws std::bad_variant_access
// for another alternative. The reader widens 32-bit values to 64 bits, so casting such a value
// back to int loses nothing.
template <typename T>
T Primitive(const StreamValue& slot, T absent) {
    if (std::holds_alternative<std::monostate>(slot)) return absent;
    if constexpr (std::is_same_v<T, bool>)
        return std::get<bool>(slot);
    else
        return static_cast<T>(std::get<std::int64_t>(slot));
}

}  // namespace

ServerCache::CacheSerializer ObjectGraphBinder::Bind(const ObjectGraph& graph) {
    ObjectGraphBinder binder(graph);
    // The reader has already made sure that the root id is in the graph; for a graph without it,
    // at() throws std::out_of_range.
    const StreamObject& root = graph.objects.at(graph.rootId);
    if (root.kind != CacheShapeKind::CACHE_SERIALIZER) Refuse("the root is not a cache");
    ServerCache::CacheSerializer cache;
    binder.ForEachPair(Member(root, "cacheObjects"), CacheShapeKind::DOCUMENTS, CacheShapeKind::DOCUMENT_PAIRS,
                       CacheShapeKind::DOCUMENT_PAIR, [&](std::string key, const StreamValue& value) {
                           std::shared_ptr<ServerObjectDocument> document = binder.Document(value);
                           // emplace leaves an existing entry alone and returns false in second,
                           // so a repeated key is refused instead of silently dropping one of the
                           // documents.
                           if (!cache.cacheObjects.emplace(std::move(key), std::move(document)).second)
                               Refuse("a document key appears twice");
                       });
    return cache;
}

// Follows a single reference and never looks further into the object. The pointer it returns is
// into the graph, so it is valid only while the graph lives unchanged.
const StreamObject* ObjectGraphBinder::Find(const StreamValue& slot, CacheShapeKind kind,
                                            CacheShapeKind otherKind) const {
    if (std::holds_alternative<std::monostate>(slot)) return nullptr;
    const auto* reference = std::get_if<ObjectReference>(&slot);
    if (reference == nullptr) Refuse("a primitive where an object belongs");
    const auto found = m_graph.objects.find(reference->id);
    if (found == m_graph.objects.end()) Refuse("a reference to missing object " + std::to_string(reference->id));
    if (found->second.kind != kind && found->second.kind != otherKind)
        Refuse("object " + std::to_string(reference->id) + " is of the wrong kind for its place");
    return &found->second;
}

std::string ObjectGraphBinder::Text(const StreamValue& slot) {
    const StreamObject* text = Find(slot, CacheShapeKind::TEXT);
    if (text == nullptr) return {};
    // Charged before the copy is made, and again at each use: a text of 100 bytes shared by three
    // slots costs 300.
    Spend(text->text.size());
    return text->text;
}

template <typename Visit>
void ObjectGraphBinder::ForEachPair(const StreamValue& dictionary, CacheShapeKind dictionaryKind,
                                    CacheShapeKind pairsKind, CacheShapeKind pairKind, Visit visit) {
    const StreamObject* found = Find(dictionary, dictionaryKind);
    if (found == nullptr) return;
    // Only the check matters here: a comparer of another kind is refused, a null one passes, and
    // the result is not used.
    static_cast<void>(Find(Member(*found, "Comparer"), CacheShapeKind::STRING_COMPARER));
    const StreamObject* pairs = Find(Member(*found, "KeyValuePairs"), pairsKind);
    if (pairs == nullptr) return;
    for (const StreamValue& element : pairs->elements) {
        // Charged for each element, even one that refers to a pair already visited. At 64 bytes
        // each, the 32 MiB budget allows at most 524288 pairs in the whole graph, fewer once texts
        // are counted.
        Spend(ENTRY_COST);
        const StreamObject* pair = Find(element, pairKind);
        if (pair == nullptr) Refuse("a null pair in a dictionary");
        const StreamValue& key = Member(*pair, "key");
        // Text would turn a null key into an empty one, so null has to be caught before it. A key
        // that is an empty text is accepted.
        if (std::holds_alternative<std::monostate>(key)) Refuse("a dictionary key is null");
        visit(Text(key), Member(*pair, "value"));
    }
}

std::map<std::string, int> ObjectGraphBinder::Balances(const StreamValue& dictionary) {
    std::map<std::string, int> balances;
    ForEachPair(dictionary, CacheShapeKind::BALANCES, CacheShapeKind::BALANCE_PAIRS, CacheShapeKind::BALANCE_PAIR,
                [&balances](std::string code, const StreamValue& amount) {
                    // A null or absent amount counts as 0.
                    if (!balances.emplace(std::move(code), Primitive<int>(amount, 0)).second)
                        Refuse("a balance code appears twice");
                });
    return balances;
}

// The kind of the object found, not anything in its members, decides which class is built. Each
// call makes a new document, so two keys that refer to one object get separate copies.
std::shared_ptr<ServerObjectDocument> ObjectGraphBinder::Document(const StreamValue& slot) {
    const StreamObject* object = Find(slot, CacheShapeKind::BANK, CacheShapeKind::INVENTORY);
    if (object == nullptr) Refuse("a null document");
    const StreamValue& balances = Member(*object, "balances");
    if (object->kind == CacheShapeKind::BANK) {
        auto bank = std::make_shared<ZRServer::Requests::Bank>();
        FillDocument(*object, *bank);
        bank->balances = Balances(balances);
        return bank;
    }
    auto inventory = std::make_shared<ZRServer::Requests::Inventory>();
    FillDocument(*object, *inventory);
    inventory->balances = Balances(balances);
    inventory->playerID = Text(Member(*object, "playerID"));
    return inventory;
}

// Sets the fields both document classes share. Members the stream left out become an empty text, 0
// or false.
void ObjectGraphBinder::FillDocument(const StreamObject& object, ServerObjectDocument& document) {
    document.objectID = Text(Member(object, "objectID"));
    document.objectType = Text(Member(object, "objectType"));
    document.deletedOn = Primitive<std::int64_t>(Member(object, "deletedOn"), 0);
    document.createdOn = Primitive<std::int64_t>(Member(object, "createdOn"), 0);
    document.updatedOn = Primitive<std::int64_t>(Member(object, "updatedOn"), 0);
    document.isTempObject = Primitive<bool>(Member(object, "isTempObject"), false);
}

void ObjectGraphBinder::Spend(std::size_t bytes) {
    // The sum cannot wrap: the total before each charge is within the budget, and the reader
    // limits a text to 4096 bytes. A total of exactly MAX_BOUND_BYTES still passes.
    m_boundBytes += bytes;
    if (m_boundBytes > MAX_BOUND_BYTES) Refuse("it binds to more than a cache holds");
}

}  // namespace ZRVorna
