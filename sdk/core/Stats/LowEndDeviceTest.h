#pragma once
// The switch that the three low-end device tests (bandwidth, frame rate, memory) share: every
// test is off until a settings update switches it on.

#include <string>
#include <utility>

namespace ZRCore::LowEndDeviceTests {

// The values a settings update hands to the tests.
struct LowEndDeviceTestSettings {
    // The core settings' cross-promotion switch.
    bool EnableLowEndDeviceSupportTest = false;
    // The bandwidth test's file. A setting rather than a built-in host, so that no build measures
    // against an address nobody configured; empty: the bandwidth test does not run.
    std::string DownloadURL;
};

class LowEndDeviceTest {
public:
    // Runs on every settings update.
    void HandleGameSettingsUpdated(LowEndDeviceTestSettings settings) { m_settings = std::move(settings); }

protected:
    LowEndDeviceTest() = default;
    ~LowEndDeviceTest() = default;
    LowEndDeviceTest(const LowEndDeviceTest&) = delete;
    LowEndDeviceTest& operator=(const LowEndDeviceTest&) = delete;

    [[nodiscard]] bool IsLowEndDeviceSupportTestEnabled() const noexcept {
        return m_settings.EnableLowEndDeviceSupportTest;
    }
    [[nodiscard]] const LowEndDeviceTestSettings& Settings() const noexcept { return m_settings; }

private:
    LowEndDeviceTestSettings m_settings;
};

}  // namespace ZRCore::LowEndDeviceTests
