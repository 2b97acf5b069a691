#pragma once
// The Java plug-in class "com.coreplugins.advertisingid.AdvertisingIdClientInfo": asked with the
// current activity, it answers the advertising id and the tracking flag of the applied device
// profile through the message bridge, as "_OnAdvertisingIDReceived" on the object
// "DeviceSettingsManager" with the text "<id>~<true|false>", in the next frame.

#include <cstdint>

namespace platform::android {

class Activity;

class AdvertisingIdClientInfo {
public:
    [[nodiscard]] static AdvertisingIdClientInfo& getInstance() noexcept;

    // The plug-in's one request, under the name its Java side gives it.
    void methodName(const Activity& activity);

    // How often the id was asked for, for the host and tests to inspect.
    [[nodiscard]] std::int32_t requestCount() const noexcept { return m_requestCount; }

private:
    AdvertisingIdClientInfo() = default;

    std::int32_t m_requestCount = 0;
};

}  // namespace platform::android
