#pragma once

#include <memory>

#include "sdk/core/Umbrella.h"
#include "sdk/settings/GameSettings.h"
#include "sdk/settings/GameSettingsManager.h"

namespace ZRCore {

// The game-settings part of the facade. Guarded: null and false without a game-settings manager.
class Umbrella::GameSettingsAccess {
public:
    explicit GameSettingsAccess(ZRGameSettings::GameSettingsManager* gameSettingsManager);

    // The core settings through the published part; null before that part is published or before settings exist.
    [[nodiscard]] static std::shared_ptr<ZRGameSettings::GameSettings> PublishedCoreSettings();

    // The current core settings; read it anew at each use, since a remote update replaces it.
    [[nodiscard]] std::shared_ptr<ZRGameSettings::GameSettings> GetCoreSettings() const;
    [[nodiscard]] bool HasRemoteSettings() const;

private:
    ZRGameSettings::GameSettingsManager* m_gameSettingsManager;
};

}  // namespace ZRCore
