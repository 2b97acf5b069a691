/*
 * Starts and reloads the core settings, publishes this manager through the umbrella and fetches
 * the game's settings object from the server component.
 */
#include "sdk/settings/VornaGameSettingsManager.h"

#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/FirebaseAccess.h"
#include "sdk/settings/GameSettingsEvents.h"

namespace ZRVorna {

void VornaGameSettingsManager::Initialise(ZRGameSettings::GameSettingsInterface& /*settingsInterface*/) {
    ZRCore::Debugging::Debugger::Log("Vorna - Initialise game settings", SharedSystems::GAME_SETTINGS);
    StartCoreSettings();
    ZRCore::Umbrella::InitialiseVornaGameSettingsUmbrella(this);
}

std::shared_ptr<ZRFirebase::VornaGameSettings> VornaGameSettingsManager::GetVornaGameSettings() {
    const auto* firebase = ZRCore::Umbrella::Firebase();
    // No Firebase access or no server component also gives null, so callers must test the result.
    auto* server = firebase ? firebase->Server() : nullptr;
    return server ? server->Get<ZRFirebase::VornaGameSettings>(ZRFirebase::VornaGameSettings::NAME, "", true) : nullptr;
}

void VornaGameSettingsManager::OnRemoteConfigUpdated() {
    // The reload precedes the event, or listeners would re-read the old values.
    ReloadCoreSettings();
    ZRGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    SendSettingsReceivedReport();
}

}  // namespace ZRVorna
