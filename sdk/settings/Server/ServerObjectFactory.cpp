/*
 * Holds the two registries behind document creation, one from name to factory and one from class
 * to name. Both are built on first use, so a registration during static initialisation finds them
 * ready.
 */
#include "sdk/settings/Server/ServerObjectFactory.h"

#include <algorithm>

namespace ZRServer::Server {

std::unordered_map<std::string, ServerObjectFactory::Factory>& ServerObjectFactory::IdFuncs() {
    static std::unordered_map<std::string, Factory> m_idFuncs;
    return m_idFuncs;
}

std::vector<std::pair<std::string, std::type_index>>& ServerObjectFactory::IdTypes() {
    static std::vector<std::pair<std::string, std::type_index>> m_idTypes;
    return m_idTypes;
}

std::unique_ptr<Requests::ServerObjectDocument> ServerObjectFactory::CreateInstance(std::string_view objectType) {
    const auto factory = IdFuncs().find(std::string(objectType));
    return factory == IdFuncs().end() ? nullptr : factory->second();
}

std::string ServerObjectFactory::GetObjectType(std::type_index type) {
    const auto& types = IdTypes();
    // A class registered as "a" and then as "b" gives "a", since the scan follows registration
    // order.
    const auto named = std::ranges::find_if(types, [type](const auto& entry) { return entry.second == type; });
    return named == types.end() ? std::string() : named->first;
}

}  // namespace ZRServer::Server
