#pragma once

namespace ZRCore {

class ServerInterface;

namespace Utils {
class DeviceSettingsManager;
}

// The server behind a server component: the launch sequence initialises it and fans pause and quit
// out to it, in the order the components are listed.
class IServer {
public:
    virtual ~IServer() = default;
    virtual void Initialise(ServerInterface* serverInterface, Utils::DeviceSettingsManager* deviceSettingsManager) = 0;
    virtual void DoOnApplicationPause(bool isPaused) = 0;
    virtual void DoOnApplicationQuit() = 0;
};

}  // namespace ZRCore
