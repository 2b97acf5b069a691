#pragma once
// The server component over the remote configuration. It hands out settings objects: a copy of the
// asset "FirebaseConfigs/<subDirectory>/<name>" overlaid with the remote JSON under <name>; an
// object kept in memory is copied once and overlaid again at every request. It forwards typed
// remote values, answers the server questions of the SDK, and asks once per run for an upgrade
// when the application is older than the remote "minVersion" (never during loading).
//
// Main thread only.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/Event.h"
#include "sdk/core/ServerInterface.h"
#include "sdk/settings/FirebaseScriptableObject.h"
#include "sdk/settings/RemoteConfigManager.h"

namespace ZRCore::Utils {
class DeviceSettingsManager;
}

namespace ZRFirebase {

class FirebaseServerManager : public ZRCore::ServerInterface, public ZRCore::IServer {
public:
    static constexpr const char* BACKEND_NAME = "Firebase";
    static constexpr const char* AB_GROUP_KEY = "abGroup";
    static constexpr const char* MIN_VERSION_KEY = "minVersion";
    static constexpr const char* CONFIGS_RESOURCES_PATH = "FirebaseConfigs";

    // Creates the remote configuration manager and publishes this component through the facade.
    // The arguments are not used.
    void Initialise(ZRCore::ServerInterface* serverInterface,
                    ZRCore::Utils::DeviceSettingsManager* deviceSettings) override;
    // On resume, fetches again when the remote configuration's hourly refetch is due.
    void DoOnApplicationPause(bool paused) override;
    void DoOnApplicationQuit() override;

    // The settings object of that name and exactly that type, or null (logged) when its asset is
    // missing or an object of another type is kept under the name. Throws ArgumentException for a
    // type that is not a settings class.
    [[nodiscard]] std::shared_ptr<FirebaseScriptableObject> Get(const std::string& name, const std::type_info& type,
                                                                const std::string& subDirectory, bool keepInMemory);
    template <typename T>
    requires std::derived_from<T, SettingsObject<T>>
    [[nodiscard]] std::shared_ptr<T> Get(const std::string& name, const std::string& subDirectory, bool keepInMemory) {
        return std::static_pointer_cast<T>(GetWith(&T::CopyAsset, name, typeid(T), subDirectory, keepInMemory));
    }

    // The remote value under key, or defaultValue when there is none or no remote configuration yet.
    [[nodiscard]] bool GetBool(const std::string& key, bool defaultValue) const;
    [[nodiscard]] std::optional<std::string> GetString(const std::string& key,
                                                       std::optional<std::string> defaultValue) const;
    [[nodiscard]] double GetDouble(const std::string& key, double defaultValue) const;
    [[nodiscard]] std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const;
    [[nodiscard]] bool HasConnected() const;

    [[nodiscard]] ZRCore::IServer* GetServer() override { return this; }
    [[nodiscard]] std::string GetBackendName() const override { return BACKEND_NAME; }
    [[nodiscard]] std::optional<std::string> GetPlayerID() const override { return std::nullopt; }
    // The remote "abGroup" text.
    [[nodiscard]] std::optional<std::string> GetGameSegmentId() const override;
    [[nodiscard]] bool HasPlayer() const override { return false; }
    [[nodiscard]] std::string GetGameSegmentedSessionId() const override { return {}; }
    // The remote configuration keeps no save buckets.
    void RegisterBuckets(ZRCore::SaveData::SaveDataManager& /*saveDataManager*/) override {}

private:
    [[nodiscard]] std::shared_ptr<FirebaseScriptableObject> GetWith(FirebaseScriptableObject::AssetCopier copier,
                                                                    const std::string& name, const std::type_info& type,
                                                                    const std::string& subDirectory, bool keepInMemory);
    void OnRemoteConfigUpdated();
    void OnLoadingCompleted();
    void TryShowForceUpgradePopup();

    std::unique_ptr<RemoteConfigManager> m_remoteConfigManager;
    Environment m_environment = Environment::PRODUCTION;
    bool m_mainSceneLoaded = false;
    bool m_forceUpgradeShown = false;
    std::unordered_map<std::string, std::shared_ptr<FirebaseScriptableObject>> m_cachedObjects;
    ZRCore::Subscription m_remoteConfigUpdated;
    ZRCore::Subscription m_loadingCompleted;
};

}  // namespace ZRFirebase
