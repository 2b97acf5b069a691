/*
 * Builds a complete legacy cache stream. LegacyCacheStream() writes the header, the library and
 * the root with its dictionary inline, then the pairs array at the top level, then each document
 * with its balances inline. CacheStreamComposer sits between it and the record writer; it holds
 * the id counter and remembers declared classes, texts and the comparer, so that later uses become
 * references. Values carry no names, so they have to be written in the order in which their class
 * declared its members.
 */
#include "tests/sdk/economy/Legacy/ObjectStreamWriter.h"

#include <optional>

namespace zrtest {
namespace {

using W = ObjectStreamWriter;

constexpr std::int32_t ROOT = 1;
constexpr std::int32_t GAME_LIBRARY = 2;

std::vector<StreamMember> DictionaryMembers(const std::string& pair) {
    return {{"Version", W::PRIMITIVE, W::INT32},
            {"Comparer", W::SYSTEM_CLASS, 0, COMPARER},
            {"HashSize", W::PRIMITIVE, W::INT32},
            {"KeyValuePairs", W::SYSTEM_CLASS, 0, pair + "[]"}};
}

// Writes each class's declaration once, then refers back to it; shares one comparer and equal
// texts between their uses.
class CacheStreamComposer {
public:
    explicit CacheStreamComposer(ObjectStreamWriter& out) : m_out(out) {}

    std::int32_t NewId() { return m_nextId++; }

    // The first object of a class lends its id to the declaration, and later objects name that id.
    // `members` is ignored for them, so calls with the same name have to pass the same list.
    void ClassOnce(std::int32_t id, const std::string& name, const std::vector<StreamMember>& members,
                   std::int32_t library = 0) {
        const auto declared = m_declared.find(name);
        if (declared != m_declared.end()) {
            m_out.ClassWithId(id, declared->second);
            return;
        }
        m_declared.emplace(name, id);
        m_out.Class(id, name, members, library);
    }

    void SharedText(const std::string& text) {
        const auto written = m_texts.find(text);
        if (written != m_texts.end()) {
            m_out.Reference(written->second);
            return;
        }
        const std::int32_t id = NewId();
        m_texts.emplace(text, id);
        m_out.String(id, text);
    }

    void Comparer() {
        if (m_comparer) {
            m_out.Reference(*m_comparer);
            return;
        }
        m_comparer = NewId();
        m_out.Class(*m_comparer, COMPARER, {});
    }

    // A dictionary written where it is used, with its pairs array inline.
    void Balances(const std::map<std::string, std::int32_t>& balances) {
        ClassOnce(NewId(), BALANCES, DictionaryMembers(BALANCE_PAIR));
        m_out.Int32(static_cast<std::int32_t>(balances.size()));
        Comparer();
        // An odd size above the entry count: 2 balances give 5, and an empty dictionary gives 1.
        m_out.Int32(static_cast<std::int32_t>(balances.size()) * 2 + 1);
        m_out.Array(NewId(), static_cast<std::int32_t>(balances.size()), BALANCE_PAIR);
        for (const auto& [code, amount] : balances) {
            ClassOnce(NewId(), BALANCE_PAIR, {{"key", W::STRING}, {"value", W::PRIMITIVE, W::INT32}});
            SharedText(code);
            m_out.Int32(amount);
        }
    }

    void Document(std::int32_t id, const std::string& key, const CachedDocument& document) {
        const bool inventory = document.className == "ZRServer.Requests.Inventory";
        // The bank names its inherited members with the base class prefix, the inventory without.
        const std::string base = inventory ? "" : "ServerObjectDocument+";
        // The order of this list is the order of the values written below: balances, playerID for
        // an inventory, the two texts, three stamps, one flag. A change here needs the same change
        // there.
        std::vector<StreamMember> members{{"balances", W::SYSTEM_CLASS, 0, BALANCES}};
        if (inventory) members.push_back({"playerID", W::STRING});
        for (const char* text : {"objectID", "objectType"}) members.push_back({base + text, W::STRING});
        for (const char* stamp : {"deletedOn", "createdOn", "updatedOn"})
            members.push_back({base + stamp, W::PRIMITIVE, W::INT64});
        members.push_back({base + "isTempObject", W::PRIMITIVE, W::BOOLEAN});

        ClassOnce(id, document.className, members, GAME_LIBRARY);
        Balances(document.balances);
        if (inventory) SharedText(document.playerID);
        // The objectID equals the key in the pairs array, which was written earlier, so this comes
        // out as a reference to that text.
        SharedText(key);
        SharedText(document.objectType);
        m_out.Int64(0).Int64(1'500'000'000'000).Int64(1'600'000'000'000).Byte(0);
    }

private:
    ObjectStreamWriter& m_out;
    // Ids 1 and 2 belong to the root and the library.
    std::int32_t m_nextId = 3;
    std::map<std::string, std::int32_t> m_declared;
    std::map<std::string, std::int32_t> m_texts;
    std::optional<std::int32_t> m_comparer;
};

}  // namespace

StreamBytes LegacyCacheStream(const std::map<std::string, CachedDocument>& documents) {
    ObjectStreamWriter out;
    CacheStreamComposer composer(out);
    out.Header(ROOT).Library(GAME_LIBRARY, "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    out.Class(ROOT, CACHE_CLASS, {{"cacheObjects", W::SYSTEM_CLASS, 0, DOCUMENTS}}, GAME_LIBRARY);
    // The documents dictionary inline, its pairs array and the documents queued after the root.
    composer.ClassOnce(composer.NewId(), DOCUMENTS, DictionaryMembers(DOCUMENT_PAIR));
    // Reserved before the array exists, so that the dictionary can refer forward to it. With three
    // documents the dictionary is 3, the array 4, the comparer 5 and the documents 6 to 8.
    const std::int32_t pairsId = composer.NewId();
    out.Int32(static_cast<std::int32_t>(documents.size()));
    composer.Comparer();
    out.Int32(static_cast<std::int32_t>(documents.size()) * 2 + 1).Reference(pairsId);

    std::vector<std::int32_t> documentIds;
    // The pairs are written before the documents they refer to, so the document ids have to be
    // known by then.
    for (std::size_t i = 0; i < documents.size(); ++i) documentIds.push_back(composer.NewId());
    out.Array(pairsId, static_cast<std::int32_t>(documents.size()), DOCUMENT_PAIR);
    std::size_t index = 0;
    for (const auto& [key, document] : documents) {
        composer.ClassOnce(composer.NewId(), DOCUMENT_PAIR,
                           {{"key", W::STRING}, {"value", W::CLASS, 0, DOCUMENT_CLASS, GAME_LIBRARY}});
        composer.SharedText(key);
        out.Reference(documentIds[index++]);
    }
    // Both loops walk the same map in the same order, so an index stands for the same document in
    // each, and every reference meets its object.
    index = 0;
    for (const auto& [key, document] : documents) composer.Document(documentIds[index++], key, document);
    return out.End().Bytes();
}

}  // namespace zrtest
