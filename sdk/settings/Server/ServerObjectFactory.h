#pragma once
// Creates documents from their object-type name. Empty until RegisterType adds to it; the first
// registration of a name wins. Main thread only.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace ZRServer::Server {

class ServerObjectFactory {
public:
    ServerObjectFactory() = delete;

    template <std::derived_from<Requests::ServerObjectDocument> T>
    static void RegisterType(std::string objectType) {
        if (IdFuncs().contains(objectType)) return;
        IdTypes().emplace_back(objectType, typeid(T));
        IdFuncs().emplace(std::move(objectType), [] { return std::make_unique<T>(); });
    }

    // Null for an empty or unregistered name.
    [[nodiscard]] static std::unique_ptr<Requests::ServerObjectDocument> CreateInstance(std::string_view objectType);
    // The first name, in registration order, registered for exactly this class; empty when none.
    [[nodiscard]] static std::string GetObjectType(std::type_index type);

private:
    using Factory = std::function<std::unique_ptr<Requests::ServerObjectDocument>()>;

    // m_idFuncs: name to factory.
    [[nodiscard]] static std::unordered_map<std::string, Factory>& IdFuncs();
    // m_idTypes: name and class, in registration order.
    [[nodiscard]] static std::vector<std::pair<std::string, std::type_index>>& IdTypes();
};

}  // namespace ZRServer::Server
