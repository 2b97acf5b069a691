/*
 * Answers a request from the applied device profile through a message, not a return value, and
 * counts it.
 */
#include "platform/android/AdvertisingIdClientInfo.h"

#include "platform/android/MessageBridge.h"
#include "platform/engine/Application.h"

namespace platform::android {

AdvertisingIdClientInfo& AdvertisingIdClientInfo::getInstance() noexcept {
    static AdvertisingIdClientInfo s_instance;
    return s_instance;
}

void AdvertisingIdClientInfo::methodName(const Activity& /*activity*/) {
    ++m_requestCount;
    const engine::DeviceProfile& profile = engine::Application::profile();
    // Id and flag travel as one string: "abc" with tracking on is sent as "abc~true".
    MessageBridge::SendMessage(
        "DeviceSettingsManager", "_OnAdvertisingIDReceived",
        profile.m_advertisingId + "~" + (profile.m_advertisingTrackingEnabled ? "true" : "false"));
}

}  // namespace platform::android
