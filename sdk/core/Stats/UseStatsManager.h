#pragma once
// The usage statistics that the SDK's services and the game consult: install id and time, boot
// and session counts (in total and for the running version), foreground time, gameplay and ad time
// of the analytics session with a timeline of its ads and pauses, the ad-exclusive time, plays,
// rewarded ads, revenue, the current level's client id and attempts, and the low-end device tests.
//
// Stored values live in BucketUseStats (level values in BucketGameCore) and change there at once;
// they reach the preferences store with the next save. The analytics-session values live in memory
// and restart at 0 whenever the analytics session id changes. Times are epoch milliseconds of the
// device clock unless said. One instance per process; main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/Stats/BandwidthTest.h"
#include "sdk/core/Stats/FramerateTest.h"
#include "sdk/core/Stats/MemoryInfoTest.h"
#include "sdk/core/Stats/TimeEvent.h"

namespace ZRCore::Stats {

class UseStatsManager {
public:
    // The install id kept by installs of an older SDK, directly in the preferences store.
    static constexpr std::string_view OLD_INSTALL_ID_KEY = "authInstallId";
    // The longest old install id taken over; the ids made here have 44 characters.
    static constexpr std::size_t MAX_INSTALL_ID_LENGTH = 256;
    // Seconds of real time per step of the ad-exclusive time.
    static constexpr float AD_EXCLUSIVE_SESSION_WAIT_TIME = 1.0f;

    // The analytics manager's current session id; none before its first session.
    using AnalyticsSessionIdSource = std::function<std::optional<std::string>()>;

    // The foreground session starts now.
    explicit UseStatsManager(AnalyticsSessionIdSource analyticsSessionId);
    ~UseStatsManager();
    UseStatsManager(const UseStatsManager&) = delete;
    UseStatsManager& operator=(const UseStatsManager&) = delete;

    // The displayed length in milliseconds of each full-screen ad that ends.
    [[nodiscard]] static ZRCore::Event<std::int64_t>& OnAdDisplayedDurationEvent();

    // Subscribes to the ad events and the attribution start, counts the boot, makes the install id
    // and time on a first install, restarts the counts of this version after an update. Needs the
    // save data manager's buckets.
    void Initialise();
    // The application loses (true) or regains (false) focus; every focus gain counts a session.
    void DoOnApplicationPause(bool paused);
    // Restarts the analytics-session values when the analytics session id has changed since the
    // last gameplay update; true when it did.
    bool CheckSessionIDChanged();
    void DoOnApplicationPauseCompleted(bool pause);

    // Handlers of the ad events: a full-screen ad starts showing (the provider's name); a
    // full-screen ad ends (the timeline kind of an interstitial or rewarded video, none for another
    // kind); an impression's revenue is paid (USD, none counting as 0).
    void HandleAdStartedEvent(const std::string& providerName);
    void HandleAdCompletedEvent(std::optional<TimeEventType> adType);
    void HandleAdRevenuePaid(std::optional<double> revenue);

    // Install.
    [[nodiscard]] std::optional<std::string> GetInstallId() const;
    [[nodiscard]] std::int64_t GetInstallTime() const;
    [[nodiscard]] std::int64_t GetTimeSinceInstallTime() const;
    // Whole days from the install (as a UTC date and time) to the local date and time now, so the
    // device's UTC offset counts.
    [[nodiscard]] int NumberOfDaysSinceInstall() const;
    // Days from the install's UTC date to today's local date.
    [[nodiscard]] int NumberOfDaysSinceInstallIgnoringTime() const;
    [[nodiscard]] Utils::DateTime DateTimeSinceInstall() const;
    // True when the application version differs from the one first installed.
    [[nodiscard]] bool GetHasBeenUpdated() const;

    // Boots and foreground sessions.
    [[nodiscard]] int GetNumberOfBoots() const;
    [[nodiscard]] int GetNumberOfBootsThisVersion() const;
    [[nodiscard]] int GetNumberOfSessions() const;
    [[nodiscard]] int GetNumberOfSessionsThisVersion() const;
    [[nodiscard]] std::int64_t GetSessionStartTime() const noexcept { return m_sessionStartTime; }
    [[nodiscard]] std::int64_t GetTimeSinceSessionStartTime() const;
    // Foreground milliseconds of every run, the running session included.
    [[nodiscard]] std::int64_t GetAccumulativeSessionTime() const;
    [[nodiscard]] std::int64_t GetAccumulativeSessionTimeSeconds() const;
    [[nodiscard]] std::int64_t GetLastSessionFinishedTimeStamp() const;

    // The analytics session, in milliseconds.
    [[nodiscard]] std::int64_t GetSessionGameplayDuration() const;
    // Gameplay and finished full-screen ads.
    [[nodiscard]] std::int64_t GetTotalSessionDuration() const;
    [[nodiscard]] std::int64_t GetSessionAdWatchedDuration() const noexcept {
        return m_currentSessionAdWatchedDuration;
    }
    [[nodiscard]] std::int64_t GetSessionInterstitialAdWatchedDuration() const noexcept {
        return m_sessionInterstitialAdWatchedDuration;
    }
    [[nodiscard]] std::int64_t GetSessionRewardAdWatchedDuration() const noexcept {
        return m_sessionRewardAdWatchedDuration;
    }
    [[nodiscard]] const std::vector<TimeEvent>& GetEventsTimeline() const noexcept { return m_eventsTimeline; }

    // Foreground seconds without a full-screen ad, over every run.
    [[nodiscard]] std::int64_t GetAdExclusiveSessionTime() const;
    // Stores the running ad-exclusive time.
    void SetAdExclusiveSessionTime();

    // Plays and ads.
    void RecordANewPlay();
    [[nodiscard]] int GetTotalNumberOfPlays() const;
    [[nodiscard]] int GetNumberOfPlaysThisBoot() const noexcept { return m_gamesPlayedThisBoot; }
    void BumpRewardsWatched();
    [[nodiscard]] int GetInterstitialsWatched() const;
    [[nodiscard]] int GetRewardsWatched() const;
    // USD.
    [[nodiscard]] float GetTotalAdRevenue() const;
    void UpdateAdRevenue(float revenue);

    // The current level: its client id ("none" while none is stored) and its attempts.
    [[nodiscard]] std::string LevelClientId() const;
    [[nodiscard]] int LevelAttemptCount() const;
    [[nodiscard]] int GetLevelAttemptCount(std::string_view levelClientId) const;
    // An empty id is stored as "NONE".
    void SetLevelClientID(std::string_view levelClientId);
    void SaveGameSessionValues(std::string_view levelClientID, int levelAttempt);

    // The low-end device tests.
    [[nodiscard]] float GetDownloadSpeed() const noexcept { return m_bandwidthTest.GetBandWidthTestDownloadSpeed(); }
    [[nodiscard]] float GetAverageFPSPerStage() const noexcept { return m_framerateTest.GetAverageFPS(); }
    [[nodiscard]] int GetAvailableDiskSpaceInMB() const noexcept {
        return m_memoryInfoTest.GetAvailableDiskSpaceInMB();
    }
    [[nodiscard]] int GetAvailableRAMSpaceInMB() const noexcept { return m_memoryInfoTest.GetAvailableRAMSpaceInMB(); }

private:
    // The attribution SDK has started: the ad-exclusive time begins counting, once per run.
    void HandleIncrementAdExclusiveSessionTime();
    void MigrateOrCreateInstallId();
    void UpdateCurrentVersion();
    void RestartNegativeCounts();
    // Gameplay counts while the application is in the foreground and no full-screen ad runs.
    [[nodiscard]] bool IsGameplayRunning() const noexcept { return !m_paused && !m_adStarted; }
    // The gameplay since the resume stamp while it runs; during a pause or an ad it has been added
    // already, and the pause or ad itself is no gameplay.
    [[nodiscard]] std::int64_t GameplaySinceResume() const;
    // Adds the gameplay since the last resume stamp, when gameplay was running, and takes the
    // analytics session id.
    void UpdateGameplayTime();
    engine::Routine CountAdExclusiveSeconds();

    AnalyticsSessionIdSource m_analyticsSessionId;
    int m_gamesPlayedThisBoot = 0;
    std::vector<TimeEvent> m_eventsTimeline;
    LowEndDeviceTests::BandwidthTest m_bandwidthTest;
    LowEndDeviceTests::FramerateTest m_framerateTest;
    LowEndDeviceTests::MemoryInfoTest m_memoryInfoTest;
    std::optional<std::string> m_currentSessionID;
    std::int64_t m_sessionStartTime;
    std::int64_t m_adStartedTime = 0;
    std::int64_t m_pauseStartTime = 0;
    std::int64_t m_gameplayResumeTimeStamp = 0;
    std::int64_t m_lastUpdatedSessionGameplayDuration = 0;
    std::int64_t m_currentSessionAdWatchedDuration = 0;
    std::int64_t m_sessionInterstitialAdWatchedDuration = 0;
    std::int64_t m_sessionRewardAdWatchedDuration = 0;
    std::int64_t m_currentAdExclusiveSessionTime = 0;  // seconds
    bool m_paused = false;
    bool m_adStarted = false;
    float m_combinedRevenue = 0.0f;  // USD
    engine::Coroutine m_adExclusiveRoutine;
    ZRCore::Subscription m_appsflyerInitialised;
    ZRCore::Subscription m_fullscreenAdStarted;
    ZRCore::Subscription m_fullscreenAdFinished;
    ZRCore::Subscription m_mediatorRevenuePaid;
};

}  // namespace ZRCore::Stats
