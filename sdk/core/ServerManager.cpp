/*
 * Starts each scene component's server as it registers, then passes pause and quit on to the kept
 * ones through ForEachLiveServer, which checks the owner's life before it touches the raw server
 * pointer.
 */
#include "sdk/core/ServerManager.h"

#include "platform/engine/GameObject.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/IServer.h"
#include "sdk/core/ServerInterface.h"

namespace ZRCore {

void ServerManager::RegisterServerInterface(ServerInterface& serverInterface,
                                            Utils::DeviceSettingsManager* deviceSettingsManager) {
    IServer* server = serverInterface.GetServer();
    if (!server) {
        Debugging::Debugger::Error("ServerManager - the server component '" + serverInterface.gameObject()->name() +
                                   "' has no server; it is not registered");
        return;
    }
    server->Initialise(&serverInterface, deviceSettingsManager);
    // The server pointer owns nothing; the shared life object kept beside it stays readable after
    // the component is gone, so its alive flag can still be checked.
    m_servers.push_back({server, serverInterface.Life()});
}

void ServerManager::DoOnApplicationPause(bool paused) {
    ForEachLiveServer([paused](IServer& server) { server.DoOnApplicationPause(paused); });
}

void ServerManager::DoOnApplicationQuit() {
    ForEachLiveServer([](IServer& server) { server.DoOnApplicationQuit(); });
}

}  // namespace ZRCore
