#pragma once
// The vendor's application object and its start-up check, which tells whether the services the
// vendor needs are present on the device. The check answers the status the host chose, a chosen
// number of frames after it was asked. Main thread only.

#include <string>
#include <string_view>

#include "platform/vendors/remoteconfig/Task.h"

namespace vendors::remoteconfig {

enum class DependencyStatus { Available, ServicesDisabled, ServicesOutdated, ServicesMissing, UnknownError };

[[nodiscard]] std::string_view DependencyStatusName(DependencyStatus status) noexcept;

class App {
public:
    static constexpr int DEFAULT_CHECK_DELAY_FRAMES = 1;
    static constexpr std::string_view DEFAULT_APP_NAME = "default";

    static App& DefaultInstance();
    [[nodiscard]] static Task<DependencyStatus> CheckDependenciesAsync();

    // Host and test side. A negative delay is logged and ignored.
    static void SetDependencyStatus(DependencyStatus status) noexcept;
    static void SetCheckDelayFrames(int frames);
    // The choices above as a new process finds them (VendorStandIns).
    static void HostReset() noexcept;

    [[nodiscard]] const std::string& name() const noexcept { return m_name; }

private:
    App() = default;

    std::string m_name{DEFAULT_APP_NAME};
};

}  // namespace vendors::remoteconfig
