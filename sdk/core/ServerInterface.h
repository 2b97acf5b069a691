#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "sdk/core/IServer.h"
#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/CloudSaveTask.h"
#include "sdk/core/SaveData/IBucketRegistrar.h"

namespace ZRAnalytics::Analytics {
class BaseSchema;
}

namespace ZRCore {

// A server component of the boot scene: answers the SDK's questions about the player and the
// backend that serves them, registers its own save buckets with the save data manager and, when it
// offers cloud saving (RemoteBuckets), uploads and merges the buckets stored in the cloud.
class ServerInterface : public engine::MonoBehaviour, public SaveData::IBucketRegistrar {
public:
    using Buckets = std::vector<std::unique_ptr<SaveData::BucketBase>>;
    using BucketsByKey = std::map<std::string, SaveData::BucketBase*, std::less<>>;
    using Callback = std::function<void()>;

    // Scene settings.
    [[nodiscard]] bool IsMainServer() const noexcept { return m_isMainServer; }
    void SetIsMainServer(bool isMainServer) noexcept { m_isMainServer = isMainServer; }
    [[nodiscard]] bool RemoteBuckets() const noexcept { return m_remoteBuckets; }
    void SetRemoteBuckets(bool remoteBuckets) noexcept { m_remoteBuckets = remoteBuckets; }

    // The server that the launch sequence initialises and keeps informed of pause and quit.
    [[nodiscard]] virtual IServer* GetServer() = 0;
    [[nodiscard]] virtual std::string GetBackendName() const = 0;
    // None while the backend knows no player.
    [[nodiscard]] virtual std::optional<std::string> GetPlayerID() const = 0;
    // None when the backend gives no segment.
    [[nodiscard]] virtual std::optional<std::string> GetGameSegmentId() const = 0;
    [[nodiscard]] virtual bool HasPlayer() const = 0;
    [[nodiscard]] virtual std::string GetGameSegmentedSessionId() const = 0;
    // Backends that keep consent records or add their own analytics parameters override these.
    virtual void UpdateGDPRConsentRecord(const std::string& /*consentID*/, bool /*agreed*/,
                                         std::int64_t /*timeStamp*/) {}
    virtual void AddCustomAnalyticsParams(ZRAnalytics::Analytics::BaseSchema& /*schema*/) {}

    // Cloud saving. A component without it keeps the defaults: no operation is started (null) and
    // the callbacks are never called.
    [[nodiscard]] virtual std::shared_ptr<SaveData::CloudSaveTask> LoadFromCloudServer(const Buckets& /*buckets*/,
                                                                                       const BucketsByKey& /*byKey*/) {
        return nullptr;
    }
    [[nodiscard]] virtual std::shared_ptr<SaveData::CloudSaveTask> SaveOnCloudServer(const Buckets& /*buckets*/,
                                                                                     const BucketsByKey& /*byKey*/,
                                                                                     bool /*init*/) {
        return nullptr;
    }
    virtual void RegisterInitialisationCallback(Callback /*callback*/) {}
    virtual void RegisterRestoreCallback(Callback /*callback*/) {}

protected:
    ServerInterface() = default;

private:
    bool m_isMainServer = false;
    bool m_remoteBuckets = false;
};

}  // namespace ZRCore
