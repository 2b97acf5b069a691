/*
 * Hands the Java side's text answers to the device settings. The message bridge calls
 * ReceiveMessage with a method name, the table turns that name into a member function, and the
 * function forwards the argument to m_settings or raises the country event itself. Awake only
 * starts a coroutine, which has the store-country object created after a short delay.
 */
#include "sdk/services/Device/DeviceSettingsManager.h"

#include <array>

#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRCore::Utils {
namespace {

struct BridgeMethod {
    std::string_view name;
    void (DeviceSettingsManager::*method)(const std::string&);
};

// A C++ name may not begin with an underscore and a capital, so the bridge's names map here.
constexpr std::array<BridgeMethod, 3> BRIDGE_METHODS{{
    {"_OnAdvertisingIDReceived", &DeviceSettingsManager::OnAdvertisingIDReceived},
    {"_OnIDFAReceived", &DeviceSettingsManager::OnIDFAReceived},
    {"_OnProductLocaleFetched", &DeviceSettingsManager::OnProductLocaleFetched},
}};

}  // namespace

void DeviceSettingsManager::Awake() { StartCoroutine(CreateStoreCountryHelper()); }

engine::Routine DeviceSettingsManager::CreateStoreCountryHelper() {
    co_await engine::WaitForSecondsRealtime{STORE_COUNTRY_DELAY};
    // m_settings is built together with this object, so it already exists when Awake starts the
    // coroutine.
    m_settings->CreateStoreCountryHelper();
}

void DeviceSettingsManager::SendLocationRequest() { m_settings->SendLocationRequest(); }

void DeviceSettingsManager::OnAdvertisingIDReceived(const std::string& result) {
    m_settings->HandleAdvertisingIdAnswer(result);
}

void DeviceSettingsManager::OnIDFAReceived(const std::string& status) {
    m_settings->HandleIDFAResponseReceived(status);
}

void DeviceSettingsManager::OnProductLocaleFetched(const std::string& countryCode) {
    Debugging::Debugger::Log("_OnProductLocaleFetched() countryCode: " + countryCode, SharedSystems::CORE);
    // The country goes to the listeners as it came, even when empty; nothing is stored here.
    DeviceSettings::RecievedCountryCode().Invoke(countryCode);
}

bool DeviceSettingsManager::ReceiveMessage(std::string_view method, const std::string& argument) {
    // Names must match exactly, underscore and case included; for an unknown name the argument is
    // dropped and the result is false.
    for (const BridgeMethod& bridgeMethod : BRIDGE_METHODS) {
        if (bridgeMethod.name != method) continue;
        (this->*bridgeMethod.method)(argument);
        return true;
    }
    return false;
}

}  // namespace ZRCore::Utils
