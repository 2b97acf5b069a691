#pragma once
// The mobile attribution SDK, as far as the ads need it: the device id it gives this install. The
// host chooses the id; none (the default) is an empty id. Main thread only.

#include <string>

namespace vendors::attribution {

class AttributionSdk {
public:
    AttributionSdk() = delete;

    [[nodiscard]] static std::string GetDeviceId();

    // Host side.
    static void SetDeviceId(std::string deviceId);
};

}  // namespace vendors::attribution
