/*
 * Keeps each test's copy of the switch in step with the published core settings: the constructor
 * subscribes to the settings updates, and every update reads the switch afresh, so it can also go
 * off again.
 */
#include "sdk/core/Stats/LowEndDeviceTest.h"

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/settings/GameSettings.h"
#include "sdk/settings/GameSettingsEvents.h"

namespace ZRCore::LowEndDeviceTests {

LowEndDeviceTest::LowEndDeviceTest()
    : m_settingsUpdated(ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe(
          [this] { HandleGameSettingsUpdated(); })) {}

void LowEndDeviceTest::HandleGameSettingsUpdated() {
    const auto settings = Umbrella::GameSettingsAccess::PublishedCoreSettings();
    m_isLowEndDeviceSupportTestEnabled = settings && settings->XPromo().EnableLowEndDeviceSupportTest();
}

}  // namespace ZRCore::LowEndDeviceTests
