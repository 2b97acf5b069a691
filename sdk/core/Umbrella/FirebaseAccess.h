#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "platform/engine/Ref.h"
#include "sdk/core/Umbrella.h"
#include "sdk/settings/FirebaseScriptableObject.h"
#include "sdk/settings/FirebaseServerManager.h"

namespace ZRCore {

// The remote-configuration part of the facade; its Server part fronts the remote-configuration
// server component.
class Umbrella::FirebaseAccess {
public:
    class FirebaseServerAccess;

    // Makes the Server part over the server component.
    explicit FirebaseAccess(ZRFirebase::FirebaseServerManager* serverManager);
    ~FirebaseAccess();

    [[nodiscard]] FirebaseServerAccess* Server() const noexcept { return m_server.get(); }
    void SetServer(std::unique_ptr<FirebaseServerAccess> server) noexcept;

private:
    std::unique_ptr<FirebaseServerAccess> m_server;
};

// Guarded except HasConnected: without the server component every read answers the caller's
// default and every settings object is null.
class Umbrella::FirebaseAccess::FirebaseServerAccess {
public:
    using FirebaseScriptableObject = ZRFirebase::FirebaseScriptableObject;

    explicit FirebaseServerAccess(ZRFirebase::FirebaseServerManager* serverManager);

    [[nodiscard]] bool GetBool(const std::string& key, bool defaultValue) const;
    [[nodiscard]] double GetDouble(const std::string& key, double defaultValue) const;
    [[nodiscard]] std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const;
    // The default also when the server component answers none.
    [[nodiscard]] std::optional<std::string> GetString(const std::string& key,
                                                       std::optional<std::string> defaultValue) const;

    // The settings object of that name and type.
    [[nodiscard]] std::shared_ptr<FirebaseScriptableObject> Get(const std::string& key, const std::type_info& type,
                                                                const std::string& subDirectory, bool keepInMemory);
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> Get(const std::string& name, const std::string& subDirectory, bool keepInMemory) {
        if (!m_serverManager) return nullptr;
        return m_serverManager->Get<T>(name, subDirectory, keepInMemory);
    }

    // Whether the remote configuration has been reached; requires the server component.
    [[nodiscard]] bool HasConnected() const;

private:
    engine::Ref<ZRFirebase::FirebaseServerManager> m_serverManager;
};

}  // namespace ZRCore
