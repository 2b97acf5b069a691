#pragma once
// Turns the objects read from a legacy cache stream into the cache's classes, following references
// from the root. Every slot must hold the kind its shape names (a text for a key, a bank or an
// inventory for a document, the pairs array for a dictionary's pairs); since the shapes nest in a
// fixed order, a reference back up the graph is always of the wrong kind, so no cycle can be
// followed. Shared objects are bound again at each use, within one budget of bytes for the whole
// graph, so a small stream that shares one large array many times cannot grow without bound.
// Anything else throws FormatException.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/economy/Legacy/ObjectGraph.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"
#include "sdk/settings/Server/ServerCache.h"

namespace ZRVorna {

class ObjectGraphBinder {
public:
    // What binding may build in all: each pair costs ENTRY_COST, each text its bytes.
    static constexpr std::size_t MAX_BOUND_BYTES = std::size_t{32} << 20;
    static constexpr std::size_t ENTRY_COST = 64;

    [[nodiscard]] static ZRServer::Server::ServerCache::CacheSerializer Bind(const ObjectGraph& graph);

private:
    explicit ObjectGraphBinder(const ObjectGraph& graph) noexcept : m_graph(graph) {}

    // The object in the slot, which must be of one of the two kinds; null when the slot is null.
    [[nodiscard]] const StreamObject* Find(const StreamValue& slot, CacheShapeKind kind,
                                           CacheShapeKind otherKind) const;
    [[nodiscard]] const StreamObject* Find(const StreamValue& slot, CacheShapeKind kind) const {
        return Find(slot, kind, kind);
    }
    // Empty for a null slot.
    [[nodiscard]] std::string Text(const StreamValue& slot);
    // Calls visit(key, value slot) for each pair of a dictionary slot; a null dictionary or pairs
    // array has none.
    template <typename Visit>
    void ForEachPair(const StreamValue& dictionary, CacheShapeKind dictionaryKind, CacheShapeKind pairsKind,
                     CacheShapeKind pairKind, Visit visit);
    [[nodiscard]] std::map<std::string, int> Balances(const StreamValue& dictionary);
    [[nodiscard]] std::shared_ptr<ZRServer::Requests::ServerObjectDocument> Document(const StreamValue& slot);
    void FillDocument(const StreamObject& object, ZRServer::Requests::ServerObjectDocument& document);
    void Spend(std::size_t bytes);

    const ObjectGraph& m_graph;
    std::size_t m_boundBytes = 0;
};

}  // namespace ZRVorna
