#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Object.h"

namespace ZRCore {

class IServer;
class ServerInterface;

namespace Utils {
class DeviceSettingsManager;
}

// The servers of the boot scene's server components, in registration order: each is initialised
// when it registers and told of every pause and of the quit. A server belongs to its component and
// is called only while that component lives. Main thread only.
class ServerManager {
public:
    // Initialises the component's server with the component and the device settings, then keeps it.
    // A component without a server is logged and skipped.
    void RegisterServerInterface(ServerInterface& serverInterface, Utils::DeviceSettingsManager* deviceSettingsManager);
    void DoOnApplicationPause(bool paused);
    void DoOnApplicationQuit();

private:
    struct RegisteredServer {
        IServer* server;
        std::shared_ptr<engine::ObjectLife> ownerLife;
    };

    // Calls each server whose component still lives, in registration order.
    template <typename Call>
    void ForEachLiveServer(Call call) const {
        for (const RegisteredServer& registered : m_servers)
            if (registered.ownerLife->alive) call(*registered.server);
    }

    std::vector<RegisteredServer> m_servers;
};

}  // namespace ZRCore
