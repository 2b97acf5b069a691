#pragma once
// Tells every reader of the core settings to read them again: raised on the main thread after each
// remote update that succeeded online. Sending calls the handlers in subscription order; with no
// subscriber it does nothing.

#include "platform/engine/Event.h"

namespace ZRGameSettings {

class GameSettingsEvents {
public:
    GameSettingsEvents() = delete;

    [[nodiscard]] static ZRCore::Event<>& GameSettingsUpdated();

    static void SendGameSettingsUpdatedEvent();
};

}  // namespace ZRGameSettings
