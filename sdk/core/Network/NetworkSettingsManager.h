#pragma once

#include <functional>

namespace ZRCore::Network {

// Knows whether the device is offline and decides whether play may start without a connection.
class NetworkSettingsManager {
public:
    [[nodiscard]] bool IsInAirplaneMode() const;
    // True when play may go on.
    bool CheckCanPlay(std::function<void()> closedCallback);
};

}  // namespace ZRCore::Network
