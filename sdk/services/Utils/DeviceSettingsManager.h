#pragma once

#include <memory>

#include "platform/engine/MonoBehaviour.h"
#include "sdk/services/Utils/DeviceSettings.h"

namespace ZRCore::Utils {

// The SDK's window on the device: owns the device settings and receives the device's messages.
class DeviceSettingsManager : public engine::MonoBehaviour {
public:
    [[nodiscard]] DeviceSettings* Settings() const noexcept { return m_settings.get(); }

private:
    std::unique_ptr<DeviceSettings> m_settings = std::make_unique<DeviceSettings>();
};

}  // namespace ZRCore::Utils
