/*
 * Keeps the usage figures of the install, the application version and the running analytics
 * session. Initialise loads the stored totals, settles the install id and the counts and
 * subscribes to the ad events; from then on pauses and ads divide the session into gameplay and ad
 * time. Play is timed from m_gameplayResumeTimeStamp and added to the session's total when a pause
 * or an ad begins. Lasting totals live in BucketUseStats, while the session's durations and its
 * timeline live in memory and restart when the analytics session id changes.
 */
#include "sdk/core/Stats/UseStatsManager.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <utility>

#include "platform/engine/Format.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/maths/Random.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "sdk/services/Crypto/Crypto.h"
#include "sdk/services/Device/Application.h"

namespace ZRCore::Stats {
namespace {

using Events::CoreEvents;
using SaveData::BucketGameCore;
using SaveData::BucketUseStats;
using Utils::CoroutineHelper;
using Utils::TimeUtils;
using ZRAds::AdType;
using ZRAds::Ads::AdEvents;
using ZRAds::Ads::CoreMediatorImpressionData;

// The level client id read while none is stored, and the one stored for an empty id.
constexpr std::string_view NO_LEVEL_CLIENT_ID = "none";
constexpr std::string_view EMPTY_LEVEL_CLIENT_ID = "NONE";
// The install id's message is a random fraction scaled to this.
constexpr float INSTALL_ID_RANDOM_SCALE = 100'000'000.0f;

// The timeline kind of a full-screen ad; other formats have none.
[[nodiscard]] std::optional<TimeEventType> TimelineKindOf(AdType adType) noexcept {
    switch (adType) {
        case AdType::INTERSTITIAL:
            return TimeEventType::INTERSTITIAL;
        case AdType::REWARD:
            return TimeEventType::REWARD;
        default:
            return std::nullopt;
    }
}

[[nodiscard]] std::int64_t Now() noexcept { return TimeUtils::GetEpochTimeMills(); }

[[nodiscard]] std::string ApplicationVersion() { return std::string(Utils::Application::GetApplicationVersion()); }

void Log(std::string_view text) { Debugging::Debugger::Log(text, SharedSystems::CORE); }

// The local date and time now as a plain date and time: UTC now moved by the zone's offset.
[[nodiscard]] Utils::DateTime LocalNow() {
    const Utils::DateTime utcNow = TimeUtils::GetDateTimeFromEpochTime(Now());
    return utcNow + std::chrono::seconds(TimeUtils::GetUTCOffsetSeconds(utcNow));
}

}  // namespace

UseStatsManager::UseStatsManager(AnalyticsSessionIdSource analyticsSessionId)
    : m_analyticsSessionId(std::move(analyticsSessionId)), m_sessionStartTime(Now()) {
    if (!m_analyticsSessionId) {
        Debugging::Debugger::Error("UseStatsManager: no analytics session id source; every session reads as none");
        // Calling an empty std::function throws std::bad_function_call, so a source that returns
        // no id takes its place and the later calls need no check.
        m_analyticsSessionId = [] { return std::optional<std::string>(); };
    }
}

UseStatsManager::~UseStatsManager() {
    // The timer routine runs in the helper and uses this object's members, so it must not outlive
    // the object.
    if (m_adExclusiveRoutine.IsValid() && CoroutineHelper::Exist())
        CoroutineHelper::Instance()->Stop(m_adExclusiveRoutine);
}

ZRCore::Event<std::int64_t>& UseStatsManager::OnAdDisplayedDurationEvent() {
    // Built at the first call and shared by all managers, so a subscriber can use the event before
    // a manager exists.
    static ZRCore::Event<std::int64_t> event;
    return event;
}

void UseStatsManager::Initialise() {
    m_fullscreenAdStarted = AdEvents::OnFullscreenAdStartedEvent().Subscribe(
        [this](const std::string& providerName) { HandleAdStartedEvent(providerName); });
    m_fullscreenAdFinished = AdEvents::OnFullscreenAdFinishedEvent().Subscribe(
        [this](AdType adType) { HandleAdCompletedEvent(TimelineKindOf(adType)); });
    m_mediatorRevenuePaid = AdEvents::OnMediatorRevenuePaidEvent().Subscribe(
        [this](const CoreMediatorImpressionData& impressionData) { HandleAdRevenuePaid(impressionData.Revenue); });
    m_appsflyerInitialised =
        CoreEvents::OnAppsflyerInitialised().Subscribe([this] { HandleIncrementAdExclusiveSessionTime(); });

    // Every pause writes both running totals back, so they start from the stored ones: left at 0
    // until the attribution start, a pause before it would overwrite the stored totals with 0.
    m_currentAdExclusiveSessionTime = BucketUseStats::AdexclusiveSessionTime();
    m_combinedRevenue = BucketUseStats::CombinedRevenue();

    MigrateOrCreateInstallId();
    // A stored 0 means that no install time has been set; a time already there is kept, because
    // the days since install are counted from it.
    if (BucketUseStats::InstallTime() == 0) BucketUseStats::SetInstallTime(Now());
    // The version check and the repair of negative counts come before the increments. On a new
    // version the per-version boot count goes to 0 and this boot makes it 1; a damaged count of -4
    // goes to 0 and then 1, where the other order would lose this boot.
    UpdateCurrentVersion();
    RestartNegativeCounts();
    BucketUseStats::IncrementAndSetBootCount(1);
    BucketUseStats::IncrementAndSetBootCountThisVersion(1);
    // Filled only while empty, so it keeps the first version recorded, which GetHasBeenUpdated
    // compares with the running one.
    if (BucketUseStats::OriginalInstallVersion().value_or("").empty())
        BucketUseStats::SetOriginalInstallVersion(ApplicationVersion());

    // The first stretch of gameplay is timed from the end of the loading above, whereas the
    // session itself started in the constructor.
    m_gameplayResumeTimeStamp = Now();
    Log(Format("[USERSTATS] Loaded session data, level client id: {0}, level attempt count: {1}", LevelClientId(),
               LevelAttemptCount()));
}

// Settles the install id by the first case that fits: a non-empty stored id stays, an old id from
// the player preferences is copied into the bucket, or a new one is made. An old id that is too
// long falls through to the last case.
void UseStatsManager::MigrateOrCreateInstallId() {
    if (!BucketUseStats::InstallId().value_or("").empty()) return;
    const std::string oldInstallId = engine::PlayerPrefs::GetString(OLD_INSTALL_ID_KEY);
    // A damaged old id of megabytes would be logged, kept and sent as the install's id; it stays
    // under its key, unread.
    if (oldInstallId.size() > MAX_INSTALL_ID_LENGTH) {
        Debugging::Debugger::Error(Format("[USERSTATS] The old install id under '{0}' has {1} characters, more than "
                                          "{2}: a new install id is made",
                                          OLD_INSTALL_ID_KEY, oldInstallId.size(), MAX_INSTALL_ID_LENGTH));
    } else if (!oldInstallId.empty()) {
        BucketUseStats::SetInstallId(oldInstallId);
        Log("Install ID was migrated : " + oldInstallId);
        return;
    }
    // A fraction of 0.25 is scaled to 25000000. It goes into the HMAC beside the time, so that two
    // installs made in the same millisecond need not share an id.
    const float random = static_cast<float>(SystemRandom().NextDouble());
    BucketUseStats::SetInstallId(
        Utils::Crypto::GetHMAC(std::to_string(Now()), ToString(random * INSTALL_ID_RANDOM_SCALE)));
}

void UseStatsManager::RestartNegativeCounts() {
    BucketUseStats* bucket = BucketUseStats::GetBucket();
    if (bucket == nullptr) return;
    // A count below zero is damage, not a count: it would be shown and sent as "boot -4".
    for (const auto& key : {BucketUseStats::BOOT_COUNT, BucketUseStats::BOOT_COUNT_THIS_VERSION,
                            BucketUseStats::SESSION_COUNT, BucketUseStats::SESSION_COUNT_THIS_VERSION}) {
        const std::int32_t count = bucket->Get(key);
        if (count >= 0) continue;
        Debugging::Debugger::Error(
            Format("[USERSTATS] The stored count {0} under '{1}' is negative; it starts again from 0", count, key.key));
        bucket->Set(key, 0);
    }
}

void UseStatsManager::UpdateCurrentVersion() {
    const std::string version = ApplicationVersion();
    // Only equality is tested, so a step back to an older version restarts the per-version counts
    // too. A missing version reads as empty, which differs from any non-empty one, so a first
    // launch takes the same path.
    if (BucketUseStats::CurrentInstallVersion().value_or("") == version) return;
    BucketUseStats::SetSessionCountThisVersion(0);
    BucketUseStats::SetBootCountThisVersion(0);
    BucketUseStats::SetCurrentInstallVersion(version);
}

// A pause saves what the session has gathered, and a resume opens a new counted session. A pause
// during an ad leaves the gameplay clock and the timeline alone: the ad's start has already added
// up the play before it, and its end restarts the clock.
void UseStatsManager::DoOnApplicationPause(bool paused) {
    m_bandwidthTest.DoOnApplicationPause(paused);
    m_memoryInfoTest.DoOnApplicationPause(paused);

    const std::int64_t now = Now();
    if (paused) {
        BucketUseStats::SetSessionFinishedTimeStamp(now);
        // Read before m_paused changes, so that it takes in the session that ends.
        BucketUseStats::SetAccumulativeSessionTime(GetAccumulativeSessionTime());
        if (!m_adStarted) {
            m_pauseStartTime = now;
            UpdateGameplayTime();
        }
        BucketUseStats::SetAdexclusiveSessionTime(m_currentAdExclusiveSessionTime);
        BucketUseStats::SetCombinedRevenue(m_combinedRevenue);
    } else {
        BucketUseStats::IncrementAndSetSessionCount(1);
        BucketUseStats::IncrementAndSetSessionCountThisVersion(1);
        m_sessionStartTime = now;
        if (!m_adStarted) {
            // A pause at 10000 and a resume at 14000 record a stretch of 4000 ms, and gameplay is
            // timed again from 14000.
            m_eventsTimeline.emplace_back(m_pauseStartTime, now, TimeEventType::PAUSE);
            m_gameplayResumeTimeStamp = now;
            Log(Format("[USERSTATS] CalculateGameplayAndAdTimeWatched - Gameplay resume timestamp: {0}", now));
        }
    }
    m_paused = paused;
}

// Adds the play since the last resume to the session's total: resumed at 1000 and stopped at 6000,
// it adds 5000 ms. The resume time is not moved here, so a caller must then set m_paused or
// m_adStarted; otherwise the next call would add the same stretch again.
void UseStatsManager::UpdateGameplayTime() {
    m_currentSessionID = m_analyticsSessionId();
    // A second pause, or an ad starting during one, has nothing to add.
    const std::int64_t played = GameplaySinceResume();
    m_lastUpdatedSessionGameplayDuration += played;
    Log(Format("[USERSTATS] CalculateGameplayAndAdTimeWatched - gameplay timestamp: {0}, pause duration : {1}, ",
               m_gameplayResumeTimeStamp, played) +
        Format("Updated gameplay duration : {0} ", m_lastUpdatedSessionGameplayDuration));
}

// Compares the source's id with the one UpdateGameplayTime noted at the latest pause or ad start,
// and on a change restarts the session's values. The noted id is left as it is on purpose of the
// ad case: when a resume during an ad has already set m_adStartedTime to 0, the ad's end must
// still find the change, or it would count the whole epoch time as its duration.
bool UseStatsManager::CheckSessionIDChanged() {
    if (m_analyticsSessionId() == m_currentSessionID) return false;
    m_adStartedTime = 0;
    m_lastUpdatedSessionGameplayDuration = 0;
    m_currentSessionAdWatchedDuration = 0;
    m_sessionInterstitialAdWatchedDuration = 0;
    m_sessionRewardAdWatchedDuration = 0;
    m_eventsTimeline.clear();
    return true;
}

void UseStatsManager::DoOnApplicationPauseCompleted(bool pause) {
    if (!pause) CheckSessionIDChanged();
}

void UseStatsManager::HandleAdStartedEvent(const std::string& /*providerName*/) {
    // Besides adding up the play so far, this notes the session id against which the end of the ad
    // is checked.
    UpdateGameplayTime();
    m_adStarted = true;
    m_adStartedTime = Now();
    // Without this save, a process that ends during the ad would lose the seconds counted since
    // the last one.
    BucketUseStats::SetAdexclusiveSessionTime(m_currentAdExclusiveSessionTime);
    Log(Format("[USERSTATS] CalculateGameplayAndAdTimeWatched - ad started timestamp : {0}", m_adStartedTime));
}

void UseStatsManager::HandleAdCompletedEvent(std::optional<TimeEventType> adType) {
    // An ad that failed to display ends without having started: it showed nothing, and timing it
    // from an earlier ad's start would count the gameplay in between as ad time.
    if (!m_adStarted) return;
    const std::int64_t now = Now();
    // A new analytics session restarts its values, the start time included: the ad counts 0 ms.
    const std::int64_t endTime = CheckSessionIDChanged() ? 0 : now;
    // An ad from 10000 to 40000 counts 30000 ms. After a session change both times are 0, and so
    // is the duration.
    const std::int64_t duration = endTime - m_adStartedTime;
    if (adType == TimeEventType::REWARD) {
        m_sessionRewardAdWatchedDuration += duration;
        m_eventsTimeline.emplace_back(m_adStartedTime, endTime, TimeEventType::REWARD);
    } else if (adType == TimeEventType::INTERSTITIAL) {
        m_sessionInterstitialAdWatchedDuration += duration;
        m_eventsTimeline.emplace_back(m_adStartedTime, endTime, TimeEventType::INTERSTITIAL);
    }
    // Ads of other formats get no timeline entry and no total of their own, but their time still
    // counts here.
    m_currentSessionAdWatchedDuration += duration;
    // This takes now and not endTime, which is 0 after a session change and would make the next
    // stretch of play as long as the epoch time.
    m_gameplayResumeTimeStamp = now;
    m_adStarted = false;
    Log(Format("[USERSTATS] CalculateGameplayAndAdTimeWatched - ad finished timestamp : {0}, ad duration : {1}, ", now,
               duration) +
        Format("total session ads duration: {0}, gameplay resume timestamp: {1}", m_currentSessionAdWatchedDuration,
               m_gameplayResumeTimeStamp));
    // Raised once the state is complete, so that a throwing subscriber cannot leave the ad running.
    OnAdDisplayedDurationEvent().Invoke(duration);
}

void UseStatsManager::HandleAdRevenuePaid(std::optional<double> revenue) {
    const double paid = revenue.value_or(0.0);
    // Ad revenue goes to the bucket at once, while the combined total stays in memory until the
    // next pause saves it. A payment without a figure counts as 0 and is still announced.
    UpdateAdRevenue(static_cast<float>(paid));
    m_combinedRevenue = static_cast<float>(m_combinedRevenue + paid);
    Log(Format("UseStatsManager - Combined revenue: {0}", m_combinedRevenue));
    CoreEvents::SendOnCombinedRevenuePaidEvent(m_combinedRevenue);
}

void UseStatsManager::HandleIncrementAdExclusiveSessionTime() {
    // One timer only: a second start would count every second of the session twice.
    if (m_adExclusiveRoutine.IsValid()) return;
    // Without a helper the handle stays invalid, so a later event can still start the timer.
    if (CoroutineHelper* host = CoroutineHelper::Instance())
        m_adExclusiveRoutine = host->Run(CountAdExclusiveSeconds());
}

engine::Routine UseStatsManager::CountAdExclusiveSeconds() {
    while (true) {
        co_await engine::WaitForSecondsRealtime{AD_EXCLUSIVE_SESSION_WAIT_TIME};
        // Gameplay is sampled at the end of each wait, so a pause or an ad that begins and ends
        // between two samples takes nothing off the count.
        if (IsGameplayRunning()) ++m_currentAdExclusiveSessionTime;
    }
}

std::optional<std::string> UseStatsManager::GetInstallId() const { return BucketUseStats::InstallId(); }

std::int64_t UseStatsManager::GetInstallTime() const { return BucketUseStats::InstallTime(); }

std::int64_t UseStatsManager::GetTimeSinceInstallTime() const { return Now() - GetInstallTime(); }

// Counts full spans of 24 hours: date-times 47 hours apart give 1, because duration_cast drops the
// rest.
int UseStatsManager::NumberOfDaysSinceInstall() const {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(LocalNow() - DateTimeSinceInstall()).count());
}

// Both date-times are cut to midnight first, so 23:00 and 01:00 on the next date are 1 day apart,
// where NumberOfDaysSinceInstall gives 0.
int UseStatsManager::NumberOfDaysSinceInstallIgnoringTime() const {
    const auto today = std::chrono::floor<std::chrono::days>(LocalNow());
    return static_cast<int>((today - std::chrono::floor<std::chrono::days>(DateTimeSinceInstall())).count());
}

Utils::DateTime UseStatsManager::DateTimeSinceInstall() const {
    return TimeUtils::GetDateTimeFromEpochTime(GetInstallTime());
}

bool UseStatsManager::GetHasBeenUpdated() const {
    // A missing original version reads as empty and so differs from any non-empty running version;
    // the answer means something once Initialise has filled it in.
    return BucketUseStats::OriginalInstallVersion().value_or("") != Utils::Application::GetApplicationVersion();
}

int UseStatsManager::GetNumberOfBoots() const { return BucketUseStats::BootCount(); }

int UseStatsManager::GetNumberOfBootsThisVersion() const { return BucketUseStats::BootCountThisVersion(); }

int UseStatsManager::GetNumberOfSessions() const { return BucketUseStats::SessionCount(); }

int UseStatsManager::GetNumberOfSessionsThisVersion() const { return BucketUseStats::SessionCountThisVersion(); }

// Runs on through a pause, unlike GetAccumulativeSessionTime, until the resume moves the start
// time.
std::int64_t UseStatsManager::GetTimeSinceSessionStartTime() const { return Now() - m_sessionStartTime; }

std::int64_t UseStatsManager::GetAccumulativeSessionTime() const {
    // While paused, the ended session is already in the stored total, and adding it again would
    // count it twice.
    const std::int64_t running = m_paused ? 0 : Now() - m_sessionStartTime;
    // A damaged stored total near either end of the 64-bit range would wrap when the running
    // session is added, and the wrapped total would be saved: it is held within 0 and the maximum.
    const std::int64_t stored = std::max<std::int64_t>(0, BucketUseStats::AccumulativeSessionTime());
    // Compared by subtraction, because the sum itself could overflow: with 500 running, a stored
    // total above the maximum less 500 gives the maximum. The test for running above 0 keeps the
    // subtraction in range when the clock has been set back.
    if (running > 0 && stored > std::numeric_limits<std::int64_t>::max() - running)
        return std::numeric_limits<std::int64_t>::max();
    return stored + running;
}

std::int64_t UseStatsManager::GetAccumulativeSessionTimeSeconds() const {
    return GetAccumulativeSessionTime() / TimeUtils::SECOND;
}

std::int64_t UseStatsManager::GetLastSessionFinishedTimeStamp() const {
    return BucketUseStats::SessionFinishedTimeStamp();
}

std::int64_t UseStatsManager::GetSessionGameplayDuration() const {
    return m_lastUpdatedSessionGameplayDuration + GameplaySinceResume();
}

std::int64_t UseStatsManager::GameplaySinceResume() const {
    return IsGameplayRunning() ? Now() - m_gameplayResumeTimeStamp : 0;
}

std::int64_t UseStatsManager::GetTotalSessionDuration() const {
    // An ad still on screen adds nothing yet, as its time joins the total when it ends. Pauses
    // outside ads are in neither part.
    return GetSessionGameplayDuration() + m_currentSessionAdWatchedDuration;
}

std::int64_t UseStatsManager::GetAdExclusiveSessionTime() const {
    // The stored total lags behind the running one between saves, but is the larger before
    // Initialise has loaded it, so the greater of the two is the current figure.
    return std::max(BucketUseStats::AdexclusiveSessionTime(), m_currentAdExclusiveSessionTime);
}

void UseStatsManager::SetAdExclusiveSessionTime() {
    BucketUseStats::SetAdexclusiveSessionTime(m_currentAdExclusiveSessionTime);
}

void UseStatsManager::RecordANewPlay() {
    ++m_gamesPlayedThisBoot;
    BucketUseStats::IncrementAndSetTotalNumberOfPlays(1);
    // Sent after both counts have gone up, so that a subscriber who reads them finds this play
    // included.
    CoreEvents::SendNewPlayRecordedEvent();
}

int UseStatsManager::GetTotalNumberOfPlays() const { return BucketUseStats::TotalNumberOfPlays(); }

void UseStatsManager::BumpRewardsWatched() { BucketUseStats::IncrementAndSetRewardsWatched(1); }

int UseStatsManager::GetInterstitialsWatched() const { return BucketUseStats::InterstitialsWatched(); }

int UseStatsManager::GetRewardsWatched() const { return BucketUseStats::RewardsWatched(); }

float UseStatsManager::GetTotalAdRevenue() const { return BucketUseStats::AdRevenue(); }

void UseStatsManager::UpdateAdRevenue(float revenue) { BucketUseStats::SetAdRevenue(GetTotalAdRevenue() + revenue); }

std::string UseStatsManager::LevelClientId() const {
    return BucketGameCore::LevelClientId().value_or(std::string(NO_LEVEL_CLIENT_ID));
}

int UseStatsManager::LevelAttemptCount() const { return GetLevelAttemptCount(LevelClientId()); }

int UseStatsManager::GetLevelAttemptCount(std::string_view levelClientId) const {
    return BucketGameCore::GetLevelAttemptCount(levelClientId, 0);
}

void UseStatsManager::SetLevelClientID(std::string_view levelClientId) {
    // An empty id is replaced before it is stored, which keeps it apart from an id never set, for
    // which LevelClientId returns the lower-case text.
    BucketGameCore::SetLevelClientId(std::string(levelClientId.empty() ? EMPTY_LEVEL_CLIENT_ID : levelClientId));
}

void UseStatsManager::SaveGameSessionValues(std::string_view levelClientID, int levelAttempt) {
    SetLevelClientID(levelClientID);
    BucketGameCore::SetLevelAttemptCount(levelClientID, levelAttempt);
    Log(Format("[USERSTATS] SaveGameSessionValues() - level client id: {0}, level attempt count: {1}", levelClientID,
               levelAttempt));
}

}  // namespace ZRCore::Stats
