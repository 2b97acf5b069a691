#pragma once
// The process-wide registry of key tables: data-object class to its server keys, in registration
// order, each with the field it fills. A class's table is built once, by its first object, and
// lives until the process ends. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sdk/settings/Server/MapObject.h"

namespace ZRServer::Server {

// Server key to entry, in registration order; tables are short, so lookups are linear.
using KeyTable = std::vector<std::pair<std::string, MapObject>>;

class ServerObjectMappings {
public:
    ServerObjectMappings() = delete;

    // True, with an empty table made, when the class had none yet.
    static bool CreateNewType(std::type_index type);
    // Stores the entry unless the class has no table or maps the key already (the first
    // registration wins); answers whether it was stored.
    static bool AddMapping(std::type_index type, std::string serverKey, std::unique_ptr<const ServerField> field,
                           bool uploadable);

    // Null when the class has no table.
    [[nodiscard]] static const KeyTable* GetTable(std::type_index type);
    [[nodiscard]] static std::vector<std::string> GetKeys(std::type_index type);
    // Null when the class or the key is unknown.
    [[nodiscard]] static const ServerField* GetValue(std::type_index type, std::string_view serverKey);
    [[nodiscard]] static bool GetUploadable(std::type_index type, std::string_view serverKey);

private:
    [[nodiscard]] static const MapObject* Find(std::type_index type, std::string_view serverKey);
    // Node-based, so a table stays where it is while other classes register.
    [[nodiscard]] static std::unordered_map<std::type_index, KeyTable>& Registry();
};

}  // namespace ZRServer::Server
