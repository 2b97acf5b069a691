/*
 * Keeps one key table per data-object class in a single process-wide map. CreateNewType has to run
 * before AddMapping, which refuses a class without a table. The lookups treat an unknown class or
 * key as an ordinary miss, answering null, false or an empty list.
 */
#include "sdk/settings/Server/ServerObjectMappings.h"

#include <algorithm>

namespace ZRServer::Server {

std::unordered_map<std::type_index, KeyTable>& ServerObjectMappings::Registry() {
    // Built on first use: data objects may be constructed during static initialisation.
    static std::unordered_map<std::type_index, KeyTable> s_map;
    return s_map;
}

// An existing table is left as it is. The new one is visible while still empty, which ends the
// recursion when a class nests itself.
bool ServerObjectMappings::CreateNewType(std::type_index type) { return Registry().try_emplace(type).second; }

bool ServerObjectMappings::AddMapping(std::type_index type, std::string serverKey,
                                      std::unique_ptr<const ServerField> field, bool uploadable) {
    const auto table = Registry().find(type);
    // The first mapping of a key wins; on refusal the passed field is destroyed with its pointer.
    if (table == Registry().end() || Find(type, serverKey) != nullptr) return false;
    table->second.emplace_back(std::move(serverKey), MapObject{std::move(field), uploadable});
    return true;
}

const KeyTable* ServerObjectMappings::GetTable(std::type_index type) {
    const auto table = Registry().find(type);
    // Growth of the map does not move its elements, so this pointer survives the registration of
    // other classes.
    return table == Registry().end() ? nullptr : &table->second;
}

std::vector<std::string> ServerObjectMappings::GetKeys(std::type_index type) {
    std::vector<std::string> keys;
    if (const KeyTable* table = GetTable(type)) {
        keys.reserve(table->size());
        for (const auto& [key, entry] : *table) keys.push_back(key);
    }
    return keys;
}

const ServerField* ServerObjectMappings::GetValue(std::type_index type, std::string_view serverKey) {
    const MapObject* entry = Find(type, serverKey);
    // The field is owned through a pointer, so its address holds even if the table's entries move.
    return entry == nullptr ? nullptr : entry->field.get();
}

bool ServerObjectMappings::GetUploadable(std::type_index type, std::string_view serverKey) {
    const MapObject* entry = Find(type, serverKey);
    return entry != nullptr && entry->uploadable;
}

const MapObject* ServerObjectMappings::Find(std::type_index type, std::string_view serverKey) {
    const KeyTable* table = GetTable(type);
    if (table == nullptr) return nullptr;
    const auto entry =
        std::ranges::find_if(*table, [serverKey](const auto& keyed) { return keyed.first == serverKey; });
    return entry == table->end() ? nullptr : &entry->second;
}

}  // namespace ZRServer::Server
