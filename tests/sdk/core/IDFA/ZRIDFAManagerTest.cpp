#include <initializer_list>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/IDFA/ZRIDFAManager.h"
#include "sdk/core/SaveData/BucketCore.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Device/DeviceSettingsManager.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"

namespace ZRCore::IDFA {
namespace {

using SaveData::BucketCore;

// The core bucket reached through the facade, and the device settings on their bridge object.
class ZRIDFAManagerTest : public zrtest::SaveDataFixture {
protected:
    void SetUp() override {
        SaveDataFixture::SetUp();
        m_saveData.Initialise(nullptr, {}, nullptr);
        Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
        m_deviceSettings =
            engine::GameObject::Create("DeviceSettingsManager")->AddComponent<Utils::DeviceSettingsManager>();
    }

    SaveData::SaveDataManager m_saveData;
    Utils::DeviceSettingsManager* m_deviceSettings = nullptr;
    ZRIDFAManager m_manager;
};

TEST_F(ZRIDFAManagerTest, ThePromptStepCompletesAtOnceAndEveryPromptCallsBackAtOnce) {
    int completed = 0;
    const auto onCompleted = Events::CoreEvents::OnIDFACompleted().Subscribe([&completed] { ++completed; });
    m_manager.Initialise(m_deviceSettings);
    EXPECT_EQ(completed, 1);

    int callbacks = 0;
    m_manager.TryShowSoftIDFAPopUp([&callbacks] { ++callbacks; });
    m_manager.TryShowHardIDFAPopUp([&callbacks] { ++callbacks; });
    m_manager.TryShowHardIDFAPopUp({});
    EXPECT_EQ(callbacks, 2);
}

TEST_F(ZRIDFAManagerTest, StoredAnswersCountOnlyWhereThePlatformOffersItsPrompt) {
    BucketCore::SetIdfaHardAnswered(true);
    BucketCore::SetIdfaHardAccepted(false);
    ASSERT_FALSE(m_deviceSettings->Settings()->IsHardIDFAAvailable());
    for (Utils::DeviceSettingsManager* deviceSettings :
         std::initializer_list<Utils::DeviceSettingsManager*>{m_deviceSettings, nullptr}) {
        m_manager.Initialise(deviceSettings);
        EXPECT_FALSE(m_manager.IsIDFAAnswered());
        EXPECT_FALSE(m_manager.IsIDFARejected());
    }
}

}  // namespace
}  // namespace ZRCore::IDFA
