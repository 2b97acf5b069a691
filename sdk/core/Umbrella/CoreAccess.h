#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/maths/MathTypes.h"
#include "sdk/core/EventsQueue.h"
#include "sdk/core/IDFA/ZRIDFAManager.h"
#include "sdk/core/Input/ZRInputController.h"
#include "sdk/core/Network/NetworkSettingsManager.h"
#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/ServerInterface.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/UI/CoreUI.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/ZRTermsOfUsePopupManager.h"
#include "sdk/services/CoreRequests/CoreRequest.h"
#include "sdk/services/CoreRequests/CoreRequestsHandler.h"
#include "sdk/services/Device/DeviceSettingsManager.h"

namespace ZRCore {

// The core part of the facade, over the services of the launch sequence's core step. Guarded
// operations (each says so) answer neutrally without their service; the others require it.
class Umbrella::CoreAccess {
public:
    CoreAccess(CoreRequests::CoreRequestsHandler* coreRequestsHandler, SaveData::SaveDataManager* saveDataManager,
               ZRCore::EventsQueue* eventsQueue, Stats::UseStatsManager* useStatsManager,
               Utils::DeviceSettingsManager* deviceSettingsManager, UI::CoreUI* coreUI,
               Network::NetworkSettingsManager* networkSettingsManager, Input::ZRInputController* inputController,
               IDFA::ZRIDFAManager* idfaManager, ZRTermsOfUsePopupManager* termsOfUsePopupManager,
               ServerInterface* server);

    [[nodiscard]] ZRCore::EventsQueue* EventsQueue() const noexcept { return m_eventsQueue; }
    [[nodiscard]] Stats::UseStatsManager* GetUseStats() const noexcept { return m_useStatsManager; }

    // Save data.
    template <typename T>
    [[nodiscard]] T* GetBucket() const {
        return m_saveDataManager->GetBucket<T>();
    }
    // Null when no bucket has that key.
    [[nodiscard]] SaveData::BucketBase* GetBucketForKey(const std::string& key) const;
    // Every later save does nothing.
    void DoNotSave();
    // Guarded.
    void SaveBucketData();

    // Device settings; guarded, none without them.
    [[nodiscard]] std::optional<std::string> DeviceGetLanguageCode() const;
    // In upper case; none also when the device knows no region.
    [[nodiscard]] std::optional<std::string> DeviceGetRegion() const;
    [[nodiscard]] std::optional<std::string> GetAppStoreLocation() const;

    // The main server component; guarded: empty text and false without one, otherwise its answer,
    // which may be none.
    [[nodiscard]] std::optional<std::string> GetPlayerID() const;
    [[nodiscard]] std::string GetBackendName() const;
    [[nodiscard]] std::optional<std::string> GetGameSegmentId() const;
    [[nodiscard]] std::string GetGameSegmentedSessionId() const;
    [[nodiscard]] bool HasPlayer() const;

    // Guarded: none without the usage statistics.
    [[nodiscard]] std::optional<std::string> GetInstallID() const;

    // Core UI; guarded except SetGameplayCanvas. ShowPopUpInfo answers whether the pop-up opened: a
    // caller waiting for closedCallback must not wait when it did not.
    bool ShowPopUpInfo(std::function<void()> closedCallback, std::optional<std::string> overrideBodyText);
    void ShowForceUpgradePopup();
    [[nodiscard]] engine::ui::Canvas* GetCoreCanvas() const;
    [[nodiscard]] engine::ui::Canvas* GetGameplayCanvas() const;
    void SetGameplayCanvas(engine::ui::Canvas* canvas);

    // Tracking permission and terms of use.
    [[nodiscard]] bool IsIDFAHardPopUpAvailable() const;
    [[nodiscard]] bool IsIDFASoftPopUpAvailable() const;
    [[nodiscard]] bool IsIDFAAnswered() const;
    [[nodiscard]] bool IsIDFARejected() const;
    void TryShowIDFASoftPopUp(std::function<void()> callback);
    void TryShowIDFAHardPopUp(std::function<void()> callback);
    [[nodiscard]] bool AreTermsOfUseAccepted() const;

    // Connectivity; guarded. True when play may go on: always without the network settings manager.
    bool CheckForConnectionToPlay(std::function<void()> closedCallback);
    // No network reachability; without the manager, as the engine reports it.
    [[nodiscard]] bool IsAirplaneMode() const;

    // Input; guarded: false and the zero vector without an input controller.
    [[nodiscard]] bool GetMouseButtonDown(int fingerIndex) const;
    [[nodiscard]] bool GetMouseButtonUp(int fingerIndex) const;
    [[nodiscard]] bool GetMouseButton(int fingerIndex) const;
    [[nodiscard]] engine::Vector3 GetMousePosition(int fingerIndex) const;

    // Requests to the maker's servers.
    void AddNewCoreServerRequest(CoreRequests::CoreRequest request);
    void FlushServerQueueAndCache();
    [[nodiscard]] std::string BeautifyJSONSubstring(const std::string& jsonData) const;

private:
    CoreRequests::CoreRequestsHandler* m_coreRequestsHandler;
    SaveData::SaveDataManager* m_saveDataManager;
    ZRCore::EventsQueue* m_eventsQueue;
    Stats::UseStatsManager* m_useStatsManager;
    engine::Ref<Utils::DeviceSettingsManager> m_deviceSettingsManager;
    UI::CoreUI* m_coreUI;
    engine::Ref<Input::ZRInputController> m_inputController;
    Network::NetworkSettingsManager* m_networkSettingsManager;
    IDFA::ZRIDFAManager* m_idfaManager;
    ZRTermsOfUsePopupManager* m_termsOfUsePopupManager;
    engine::Ref<ServerInterface> m_server;
};

}  // namespace ZRCore
