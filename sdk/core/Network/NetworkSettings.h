#pragma once
// The device's connectivity as the SDK reads it.

#include "platform/engine/Application.h"

namespace ZRCore::Network {

class NetworkSettings {
public:
    virtual ~NetworkSettings() = default;

    // True when the internet is reachable neither by carrier data nor by a local network.
    [[nodiscard]] virtual bool IsAirplaneMode() const {
        return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
    }
};

}  // namespace ZRCore::Network
