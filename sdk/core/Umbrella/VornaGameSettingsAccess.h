#pragma once

#include <memory>

#include "platform/engine/Ref.h"
#include "sdk/core/Umbrella.h"
#include "sdk/settings/VornaGameSettings.h"
#include "sdk/settings/VornaGameSettingsManager.h"

namespace ZRCore {

// The backend game-settings part of the facade. Guarded: null and false without the backend
// game-settings manager.
class Umbrella::VornaGameSettingsAccess {
public:
    explicit VornaGameSettingsAccess(ZRVorna::VornaGameSettingsManager* vornaGameSettingsManager);

    // The game's settings object; read it anew at each use.
    [[nodiscard]] std::shared_ptr<ZRFirebase::VornaGameSettings> GetVornaGameSettings() const;
    [[nodiscard]] bool HasRemoteSettings() const;

private:
    engine::Ref<ZRVorna::VornaGameSettingsManager> m_vornaGameSettingsManager;
};

}  // namespace ZRCore
