#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "sdk/core/ServerInterface.h"
#include "sdk/settings/FirebaseScriptableObject.h"

namespace ZRFirebase {

// The server component over the remote configuration: hands out settings objects and remote values
// and answers the server questions of the SDK.
class FirebaseServerManager : public ZRCore::ServerInterface {
public:
    // The settings object of that name and type, or null when there is none.
    [[nodiscard]] std::shared_ptr<FirebaseScriptableObject> Get(const std::string& name, std::type_index type,
                                                                const std::string& subDirectory, bool keepInMemory);
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> Get(const std::string& /*name*/, const std::string& /*subDirectory*/,
                                         bool /*keepInMemory*/) {
        return nullptr;
    }

    // The remote value under key, or defaultValue when there is none.
    [[nodiscard]] bool GetBool(const std::string& key, bool defaultValue) const;
    [[nodiscard]] std::optional<std::string> GetString(const std::string& key,
                                                       std::optional<std::string> defaultValue) const;
    [[nodiscard]] double GetDouble(const std::string& key, double defaultValue) const;
    [[nodiscard]] std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const;
    [[nodiscard]] bool HasConnected() const;

    [[nodiscard]] std::string GetBackendName() const override;
    [[nodiscard]] std::optional<std::string> GetPlayerID() const override;
    [[nodiscard]] std::optional<std::string> GetGameSegmentId() const override;
    [[nodiscard]] bool HasPlayer() const override;
    [[nodiscard]] std::string GetGameSegmentedSessionId() const override;
    // The remote configuration keeps no save buckets.
    void RegisterBuckets(ZRCore::SaveData::SaveDataManager&) override {}
};

}  // namespace ZRFirebase
