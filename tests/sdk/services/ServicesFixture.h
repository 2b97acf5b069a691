#pragma once
// The SDK around a small player service: the engine, the logger, real save buckets on a private
// preferences file (the game's push-notification bucket among them), usage statistics, the start-up
// pop-up queue, optionally the device settings, and core settings that the test writes as JSON by
// field name. The facade's core and game-settings parts are published on the first call to
// Publish, so that a test can first choose what goes into them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/EventsQueue.h"
#include "sdk/core/SaveData/PushNotificationsBucket.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Device/DeviceSettingsManager.h"
#include "sdk/settings/FirebaseGameSettings.h"
#include "sdk/settings/GameSettingsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSettingsSource.h"

namespace zrtest {

class ServicesFixture : public EngineTest {
protected:
    // The game's registrar: the push-notification bucket is the game's, not the SDK's.
    class GameBuckets final : public ZRCore::SaveData::SaveDataManager::IDelegate {
    public:
        void RegisterProjectBuckets(ZRCore::SaveData::SaveDataManager& saveDataManager) override {
            saveDataManager.RegisterBucket<ZRCore::SaveData::PushNotificationsBucket>();
        }
    };

    void SetUp() override {
        EngineTest::SetUp();
        ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
        engine::PlayerPrefs::Open(m_folder.Path() / "prefs.db");
        m_saveData.Initialise(&m_gameBuckets, {}, nullptr);
        m_source = engine::GameObject::Create("Settings")->AddComponent<TestSettingsSource>();
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        EngineTest::TearDown();
    }

    // Core settings: the field defaults overlaid by the JSON, as a remote update would.
    void SetCoreSettings(std::string_view json) {
        m_source->m_settings = std::make_shared<ZRFirebase::FirebaseGameSettings>();
        m_source->m_settings->OverrideValues(json);
    }
    // The device settings answer the device's region and language from the device profile.
    void AddDeviceSettings() {
        m_deviceSettings =
            engine::GameObject::Create("DeviceSettingsManager")->AddComponent<ZRCore::Utils::DeviceSettingsManager>();
    }
    void Publish() {
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, &m_eventsQueue, &m_stats, m_deviceSettings,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        m_settingsManager.Initialise(*m_source);
        ZRCore::Umbrella::InitialiseGameSettingsUmbrella(&m_settingsManager);
    }
    TempFolder m_folder;
    SdkLogCapture m_sdkLog;
    GameBuckets m_gameBuckets;
    ZRCore::SaveData::SaveDataManager m_saveData;
    ZRCore::Stats::UseStatsManager m_stats{[] { return std::optional<std::string>(); }};
    ZRCore::EventsQueue m_eventsQueue{{}};
    ZRCore::Utils::DeviceSettingsManager* m_deviceSettings = nullptr;
    TestSettingsSource* m_source = nullptr;
    ZRGameSettings::GameSettingsManager m_settingsManager;
};

}  // namespace zrtest
