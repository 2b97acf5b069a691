#include "sdk/core/Umbrella/FirebaseAccess.h"

#include <utility>

namespace ZRCore {

Umbrella::FirebaseAccess::FirebaseAccess(ZRFirebase::FirebaseServerManager* serverManager)
    : m_server(std::make_unique<FirebaseServerAccess>(serverManager)) {}

Umbrella::FirebaseAccess::~FirebaseAccess() = default;

void Umbrella::FirebaseAccess::SetServer(std::unique_ptr<FirebaseServerAccess> server) noexcept {
    m_server = std::move(server);
}

Umbrella::FirebaseAccess::FirebaseServerAccess::FirebaseServerAccess(ZRFirebase::FirebaseServerManager* serverManager)
    : m_serverManager(serverManager) {}

bool Umbrella::FirebaseAccess::FirebaseServerAccess::GetBool(const std::string& key, bool defaultValue) const {
    return m_serverManager ? m_serverManager->GetBool(key, defaultValue) : defaultValue;
}

double Umbrella::FirebaseAccess::FirebaseServerAccess::GetDouble(const std::string& key, double defaultValue) const {
    return m_serverManager ? m_serverManager->GetDouble(key, defaultValue) : defaultValue;
}

std::int64_t Umbrella::FirebaseAccess::FirebaseServerAccess::GetLong(const std::string& key,
                                                                     std::int64_t defaultValue) const {
    return m_serverManager ? m_serverManager->GetLong(key, defaultValue) : defaultValue;
}

std::optional<std::string> Umbrella::FirebaseAccess::FirebaseServerAccess::GetString(
    const std::string& key, std::optional<std::string> defaultValue) const {
    if (!m_serverManager) return defaultValue;
    std::optional<std::string> value = m_serverManager->GetString(key, defaultValue);
    return value ? value : defaultValue;
}

std::shared_ptr<ZRFirebase::FirebaseScriptableObject> Umbrella::FirebaseAccess::FirebaseServerAccess::Get(
    const std::string& key, const std::type_info& type, const std::string& subDirectory, bool keepInMemory) {
    if (!m_serverManager) return nullptr;
    return m_serverManager->Get(key, type, subDirectory, keepInMemory);
}

bool Umbrella::FirebaseAccess::FirebaseServerAccess::HasConnected() const { return m_serverManager->HasConnected(); }

}  // namespace ZRCore
