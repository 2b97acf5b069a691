#pragma once
// The switch that the three low-end device tests (bandwidth, frame rate, memory) share: every
// test is off until a settings update switches it on through the core settings' cross-promotion
// area.

#include "platform/engine/Event.h"

namespace ZRCore::LowEndDeviceTests {

class LowEndDeviceTest {
public:
    // Runs on every settings update: off without core settings.
    void HandleGameSettingsUpdated();

protected:
    LowEndDeviceTest();
    ~LowEndDeviceTest() = default;
    LowEndDeviceTest(const LowEndDeviceTest&) = delete;
    LowEndDeviceTest& operator=(const LowEndDeviceTest&) = delete;

    [[nodiscard]] bool IsLowEndDeviceSupportTestEnabled() const noexcept { return m_isLowEndDeviceSupportTestEnabled; }

private:
    bool m_isLowEndDeviceSupportTestEnabled = false;
    ZRCore::Subscription m_settingsUpdated;
};

}  // namespace ZRCore::LowEndDeviceTests
