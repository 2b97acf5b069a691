#pragma once
// The SDK's window on the device, on the persistent object "DeviceSettingsManager": owns the
// device settings and receives the Java side's answers through the message bridge
// ("_OnAdvertisingIDReceived", "_OnIDFAReceived", "_OnProductLocaleFetched"). Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "platform/android/MessageBridge.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "sdk/services/Device/AndroidDeviceSettings.h"

namespace ZRCore::Utils {

class DeviceSettingsManager : public engine::MonoBehaviour, public platform::android::MessageReceiver {
public:
    // Real seconds between the settings' creation and that of the store-country object.
    static constexpr float STORE_COUNTRY_DELAY = 0.03f;

    [[nodiscard]] DeviceSettings* Settings() const noexcept { return m_settings.get(); }

    // Forwards to the settings: the country lookup.
    void SendLocationRequest();

    // The bridge methods, named without the bridge's leading underscore.
    void OnAdvertisingIDReceived(const std::string& result);
    void OnIDFAReceived(const std::string& status);
    void OnProductLocaleFetched(const std::string& countryCode);

    bool ReceiveMessage(std::string_view method, const std::string& argument) override;

protected:
    void Awake() override;

private:
    engine::Routine CreateStoreCountryHelper();

    std::unique_ptr<AndroidDeviceSettings> m_settings = std::make_unique<AndroidDeviceSettings>();
};

}  // namespace ZRCore::Utils
