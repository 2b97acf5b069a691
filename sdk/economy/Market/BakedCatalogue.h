#pragma once
// The catalogue of currencies, items and products that ships with the game, the text asset
// "Configs/vorna_cache" (see CatalogueText for its form). A document's members fill its record's
// fields by name: unknown members are ignored, missing ones keep the field's default. Every
// problem is logged, and a catalogue that cannot be read gives no documents.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Format.h"
#include "platform/engine/records/RecordJson.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/economy/Market/CatalogueText.h"

namespace ZRVorna {

class BakedCatalogue {
public:
    static constexpr std::string_view CACHE_JSON = "Configs/vorna_cache";

    using Document = CatalogueText::Document;

    BakedCatalogue() = delete;

    // The documents of the shipped catalogue, in the order of its text.
    [[nodiscard]] static std::vector<Document> Load();

    // The record the document describes; a member of the wrong kind keeps the field's default and
    // is logged.
    template <typename T>
    [[nodiscard]] static T ToRecord(const Document& document) {
        T record;
        for (const std::string& warning : engine::RecordJson::Overlay(record, document.body).warnings)
            ZRCore::Debugging::Debugger::Warning(
                ZRCore::Format("Catalogue document '{0}': {1}", document.id, warning), SharedSystems::MARKET);
        return record;
    }

    // Adds the record under its key unless the table holds that key already, which is logged: the
    // first one stays. The key may be a field of the record: a duplicate leaves the record
    // untouched, and a new one is moved only after its key is copied.
    template <typename Table, typename Record>
    static void KeepFirst(Table& table, const std::string& key, Record&& record, std::string_view kind) {
        if (!table.try_emplace(key, std::forward<Record>(record)).second) LogDuplicate(kind, key);
    }
    // Logs a record whose key was met before: the first one stays.
    static void LogDuplicate(std::string_view kind, std::string_view key);
};

}  // namespace ZRVorna
