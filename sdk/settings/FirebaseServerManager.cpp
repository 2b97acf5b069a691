#include "sdk/settings/FirebaseServerManager.h"

namespace ZRFirebase {

std::shared_ptr<FirebaseScriptableObject> FirebaseServerManager::Get(const std::string& /*name*/,
                                                                     std::type_index /*type*/,
                                                                     const std::string& /*subDirectory*/,
                                                                     bool /*keepInMemory*/) {
    return nullptr;
}

bool FirebaseServerManager::GetBool(const std::string& /*key*/, bool defaultValue) const { return defaultValue; }

std::optional<std::string> FirebaseServerManager::GetString(const std::string& /*key*/,
                                                            std::optional<std::string> defaultValue) const {
    return defaultValue;
}

double FirebaseServerManager::GetDouble(const std::string& /*key*/, double defaultValue) const { return defaultValue; }

std::int64_t FirebaseServerManager::GetLong(const std::string& /*key*/, std::int64_t defaultValue) const {
    return defaultValue;
}

bool FirebaseServerManager::HasConnected() const { return false; }

std::string FirebaseServerManager::GetBackendName() const { return {}; }

std::optional<std::string> FirebaseServerManager::GetPlayerID() const { return std::nullopt; }

std::optional<std::string> FirebaseServerManager::GetGameSegmentId() const { return std::nullopt; }

bool FirebaseServerManager::HasPlayer() const { return false; }

std::string FirebaseServerManager::GetGameSegmentedSessionId() const { return {}; }

}  // namespace ZRFirebase
