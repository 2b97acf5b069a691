#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Routine.h"
#include "sdk/settings/FirebaseRevenueImpression.h"

namespace ZRFirebase {

// Starts the remote-configuration vendor's services: runs their start-up check, starts crash
// reporting, keeps the crash-report custom keys up to date with the game's state, forwards the
// logger's lines to the crash reporter and announces whether the services started. Construction
// does all of it; the launch sequence makes one and keeps it for the run. Main thread only.
class FirebaseManager {
public:
    static constexpr std::string_view TIME_SINCE_STARTUP = "time_since_start_up";
    static constexpr std::string_view CURRENT_AD_TYPE = "current_ad_type";
    static constexpr std::string_view APP_IN_BACKGROUND = "app_in_background";
    static constexpr std::string_view DEVICE_ID = "device_id";
    static constexpr std::string_view APP_SESSION_ID = "app_session_id";
    static constexpr std::string_view GAME_SESSION_ID = "game_session_id";
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view STAGE = "stage";
    static constexpr std::string_view WATERFALL_STATUS = "waterfall_status";
    static constexpr float TIME_SINCE_START_UPDATE_INTERVAL = 1.0f;

    FirebaseManager();
    ~FirebaseManager();
    FirebaseManager(const FirebaseManager&) = delete;
    FirebaseManager& operator=(const FirebaseManager&) = delete;

    // The services started in this run: a run begun afterwards (a second launch in the process)
    // checks them again, and logs nothing to the crash reporter, before its own check has passed.
    [[nodiscard]] static bool IsInitialized() noexcept;
    // Raised once: true when the services started, false when their start-up check failed.
    [[nodiscard]] static ZRCore::Event<bool>& OnFirebaseInitialisedEvent();

    // Both drop what they are given until the services have started.
    static void LogMessage(const std::string& text);
    // A non-fatal report.
    static void LogException(const std::exception& exception);

    void DoOnApplicationPause(bool paused);
    // "None", "Interstitial" or "Reward".
    void SetAdStatus(std::string adType);

private:
    // Continuations and the time routine reach the manager through this; it is null once the
    // manager is gone.
    using Owner = std::shared_ptr<FirebaseManager*>;

    void InitializeFirebase();
    void OnServicesAvailable();
    void StartCrashReporting();
    void SetKeysAndValues() const;
    void OnLevelCompleted() const;
    // The crash reports tell which full-screen ad, if any, was on screen.
    void SubscribeAdStatus();
    void SetAdStatusAndLog(std::string adType, const std::string& message);
    static engine::Routine UpdateTimeSinceStartUp(Owner owner);

    static engine::PerRun<bool> s_isInitialized;

    FirebaseRevenueImpression m_firebaseRevenueImpression;
    bool m_initialisationStarted = false;
    std::string m_currentAdType = "None";
    bool m_isApplicationPaused = false;
    std::optional<engine::WaitForSecondsRealtime> m_timeSinceStartUpdateYieldInstruction;
    Owner m_owner;
    ZRCore::Subscription m_levelCompleted;
    std::vector<ZRCore::Subscription> m_adStatus;
    ZRCore::Subscription m_logLines;
};

}  // namespace ZRFirebase
