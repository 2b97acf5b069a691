#pragma once
// What both settings sources share: the core settings object "CoreSettings", taken anew at start-up
// and after every remote update, and the report of how long the remote settings took to arrive
// since loading started, less the time spent paused ("game_settings_received").

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Event.h"
#include "sdk/settings/FirebaseGameSettings.h"
#include "sdk/settings/GameSettingsInterface.h"
#include "sdk/settings/IGameSettings.h"

namespace ZRFirebase {

class CoreSettingsSource : public ZRGameSettings::GameSettingsInterface, public ZRGameSettings::IGameSettings {
public:
    [[nodiscard]] ZRGameSettings::IGameSettings* GetGameSettingsServer() override { return this; }
    // Counts the time spent paused.
    void DoOnApplicationPause(bool paused) override;
    [[nodiscard]] std::shared_ptr<ZRGameSettings::GameSettings> GetGameSettings() const override { return m_settings; }

protected:
    CoreSettingsSource() = default;

    // Takes the core settings and calls OnRemoteConfigUpdated after every remote update from now on.
    void StartCoreSettings();
    // A fresh core settings object with the current remote values; none when its asset is missing.
    void ReloadCoreSettings();
    // Sends nothing without usage statistics.
    void SendSettingsReceivedReport() const;

    virtual void OnRemoteConfigUpdated() = 0;

private:
    std::shared_ptr<FirebaseGameSettings> m_settings;
    std::int64_t m_totalTimeInPause = 0;
    std::int64_t m_lastPauseTime = 0;  // 0 while not paused
    ZRCore::Subscription m_remoteConfigUpdated;
};

}  // namespace ZRFirebase
