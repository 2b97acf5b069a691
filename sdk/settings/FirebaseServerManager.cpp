#include "sdk/settings/FirebaseServerManager.h"

#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Format.h"
#include "platform/engine/TypeName.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/services/Device/Application.h"
#include "sdk/settings/Version.h"

namespace ZRFirebase {

namespace {

using ZRCore::Debugging::Debugger;

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::FIREBASE); }

// "FirebaseConfigs/<subDirectory>/<name>", without the sub-directory when it is empty. The engine's
// loader refuses a path that would leave the resources folder, so names from the remote
// configuration cannot reach other files.
std::string ResourcePath(const std::string& subDirectory, const std::string& name) {
    std::string path = FirebaseServerManager::CONFIGS_RESOURCES_PATH;
    path += '/';
    if (!subDirectory.empty()) path += subDirectory + '/';
    return path + name;
}

}  // namespace

void FirebaseServerManager::Initialise(ZRCore::ServerInterface* /*serverInterface*/,
                                       ZRCore::Utils::DeviceSettingsManager* /*deviceSettings*/) {
    // Subscribed before the settings managers, so that the upgrade check sees an update first.
    m_remoteConfigUpdated = RemoteConfigManager::OnRemoteConfigUpdated().Subscribe([this] { OnRemoteConfigUpdated(); });
    m_loadingCompleted =
        ZRCore::Loading::LoadingManager::OnLoadingCompleted().Subscribe([this] { OnLoadingCompleted(); });
    m_environment = Environment::PRODUCTION;
    m_remoteConfigManager = std::make_unique<RemoteConfigManager>(m_environment);
    ZRCore::Umbrella::InitialiseFirebaseServer(this);
}

void FirebaseServerManager::DoOnApplicationPause(bool paused) {
    if (m_remoteConfigManager) m_remoteConfigManager->DoOnApplicationPause(paused);
}

void FirebaseServerManager::DoOnApplicationQuit() { m_remoteConfigUpdated.Reset(); }

std::shared_ptr<FirebaseScriptableObject> FirebaseServerManager::Get(const std::string& name,
                                                                     const std::type_info& type,
                                                                     const std::string& subDirectory,
                                                                     bool keepInMemory) {
    const FirebaseScriptableObject::AssetCopier copier = FirebaseScriptableObject::CopierOf(type);
    if (!copier) {
        throw ZRCore::ArgumentException("Type '" + engine::FullTypeName(type) +
                                        "' must derive from FirebaseScriptableObject.");
    }
    return GetWith(copier, name, type, subDirectory, keepInMemory);
}

std::shared_ptr<FirebaseScriptableObject> FirebaseServerManager::GetWith(FirebaseScriptableObject::AssetCopier copier,
                                                                         const std::string& name,
                                                                         const std::type_info& type,
                                                                         const std::string& subDirectory,
                                                                         bool keepInMemory) {
    std::shared_ptr<FirebaseScriptableObject> object;
    if (const auto cached = m_cachedObjects.find(name); cached != m_cachedObjects.end()) {
        object = cached->second;
        // Kept by name alone: another type under the name is refused, never handed out as the wrong class.
        if (const std::type_info& keptType = typeid(*object); keptType != type) {
            Debugger::Error("FirebaseServerManager - '" + name + "' is kept as a " + engine::FullTypeName(keptType) +
                            ", not a " + engine::FullTypeName(type) + "!");
            return nullptr;
        }
    } else {
        const std::string path = ResourcePath(subDirectory, name);
        object = copier(path);
        if (!object) {
            Debugger::Error("FirebaseServerManager - Could not find 'Resources/" + path + " scriptable object'!");
            return nullptr;
        }
        if (keepInMemory) m_cachedObjects.emplace(name, object);
    }
    if (const auto remote = GetString(name, std::nullopt); remote && !remote->empty()) object->OverrideValues(*remote);
    return object;
}

bool FirebaseServerManager::GetBool(const std::string& key, bool defaultValue) const {
    return m_remoteConfigManager ? m_remoteConfigManager->GetBool(key, defaultValue) : defaultValue;
}

std::optional<std::string> FirebaseServerManager::GetString(const std::string& key,
                                                            std::optional<std::string> defaultValue) const {
    return m_remoteConfigManager ? m_remoteConfigManager->GetString(key, std::move(defaultValue)) : defaultValue;
}

double FirebaseServerManager::GetDouble(const std::string& key, double defaultValue) const {
    return m_remoteConfigManager ? m_remoteConfigManager->GetDouble(key, defaultValue) : defaultValue;
}

std::int64_t FirebaseServerManager::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return m_remoteConfigManager ? m_remoteConfigManager->GetLong(key, defaultValue) : defaultValue;
}

bool FirebaseServerManager::HasConnected() const {
    return m_remoteConfigManager && m_remoteConfigManager->HasConnectedToRemote();
}

std::optional<std::string> FirebaseServerManager::GetGameSegmentId() const {
    return GetString(AB_GROUP_KEY, std::nullopt);
}

void FirebaseServerManager::OnRemoteConfigUpdated() { TryShowForceUpgradePopup(); }

void FirebaseServerManager::OnLoadingCompleted() {
    m_loadingCompleted.Reset();
    m_mainSceneLoaded = true;
    TryShowForceUpgradePopup();
}

// Runs inside the update and loading-completed notifications, so a bad remote text is logged and
// skipped rather than thrown at the other subscribers.
void FirebaseServerManager::TryShowForceUpgradePopup() {
    const std::optional<std::string> minVersionText = GetString(MIN_VERSION_KEY, std::nullopt);
    if (!m_mainSceneLoaded || m_forceUpgradeShown || !minVersionText || minVersionText->empty()) return;
    const std::optional<Version> minVersion = Version::Parse(*minVersionText);
    if (!minVersion) {
        Debugger::Error("FirebaseServerManager - '" + *minVersionText + "' is not a valid " + MIN_VERSION_KEY +
                        "; the upgrade check is skipped.");
        return;
    }
    const std::string appVersionText(ZRCore::Utils::Application::GetApplicationVersion());
    if (Version::Parse(appVersionText) >= minVersion) return;
    Log(ZRCore::Format("Showing Force Upgrade popup, app version: {0}, min version: {1}", appVersionText,
                       *minVersionText));
    if (auto* core = ZRCore::Umbrella::Core()) core->ShowForceUpgradePopup();
    m_forceUpgradeShown = true;
}

}  // namespace ZRFirebase
