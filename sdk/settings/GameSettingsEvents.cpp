#include "sdk/settings/GameSettingsEvents.h"

namespace ZRGameSettings {

ZRCore::Event<>& GameSettingsEvents::GameSettingsUpdated() {
    static ZRCore::Event<> event;
    return event;
}

void GameSettingsEvents::SendGameSettingsUpdatedEvent() { GameSettingsUpdated().Invoke(); }

}  // namespace ZRGameSettings
