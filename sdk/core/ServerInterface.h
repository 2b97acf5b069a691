#pragma once

#include <optional>
#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "sdk/core/SaveData/IBucketRegistrar.h"

namespace ZRCore {

// A server component of the boot scene: answers the SDK's questions about the player and the
// backend that serves them, and registers its own save buckets with the save data manager.
class ServerInterface : public engine::MonoBehaviour, public SaveData::IBucketRegistrar {
public:
    [[nodiscard]] virtual std::string GetBackendName() const = 0;
    // None while the backend knows no player.
    [[nodiscard]] virtual std::optional<std::string> GetPlayerID() const = 0;
    // None when the backend gives no segment.
    [[nodiscard]] virtual std::optional<std::string> GetGameSegmentId() const = 0;
    [[nodiscard]] virtual bool HasPlayer() const = 0;
    [[nodiscard]] virtual std::string GetGameSegmentedSessionId() const = 0;

protected:
    ServerInterface() = default;
};

}  // namespace ZRCore
