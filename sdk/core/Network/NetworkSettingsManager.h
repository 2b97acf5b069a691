#pragma once
// Knows whether the device is offline and runs the connectivity check before play: offline, and
// once the player has reached the configured boots, sessions and plays, the force-connection
// pop-up blocks play until the device is back online. Main thread only.

#include <functional>
#include <memory>

#include "platform/engine/InterfaceRef.h"
#include "sdk/core/Network/NetworkSettings.h"
#include "sdk/core/UI/CoreUI.h"

namespace ZRCore::Network {

class NetworkSettingsManager {
public:
    // The delegate (the boot scene's core-UI interface) holds the force-connection template; a
    // delegate that is a scene component is used only while it lives.
    void Initialise(const UI::CoreUI::IDelegate* delegate);

    // Null until Initialise.
    [[nodiscard]] const NetworkSettings* Settings() const noexcept { return m_settings.get(); }
    // False until Initialise.
    [[nodiscard]] bool IsInAirplaneMode() const;
    // True when play may go on. Otherwise the force-connection pop-up is showing on the gameplay
    // canvas, and closedCallback runs once it has closed itself. Anything the check needs that is
    // missing (delegate, template, core settings, usage statistics, the gameplay canvas) lets play
    // go on.
    bool CheckCanPlay(std::function<void()> closedCallback);

private:
    // Whether the configured counts have been reached; false without core settings or statistics.
    [[nodiscard]] static bool IsForceConnectionDue();

    engine::InterfaceRef<const UI::CoreUI::IDelegate> m_delegate;
    std::unique_ptr<NetworkSettings> m_settings;
};

}  // namespace ZRCore::Network
