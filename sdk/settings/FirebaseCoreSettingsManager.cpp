/*
 * Loads the core settings at start and, on each remote update, reloads them before notifying, so
 * readers find the new object.
 */
#include "sdk/settings/FirebaseCoreSettingsManager.h"

#include "sdk/settings/GameSettingsEvents.h"

namespace ZRFirebase {

void FirebaseCoreSettingsManager::Initialise(ZRGameSettings::GameSettingsInterface& /*settingsInterface*/) {
    StartCoreSettings();
}

void FirebaseCoreSettingsManager::OnRemoteConfigUpdated() {
    ReloadCoreSettings();
    SendSettingsReceivedReport();
    ZRGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
}

}  // namespace ZRFirebase
