/*
 * Drives the usage statistics manager over real save buckets and a clock that moves only when a
 * test moves it, so every expected time is an exact sum. The fixture initialises the save data,
 * builds the manager on top of it and hands both to the umbrella. Tests then act through the
 * manager's own handlers or through the global ad and core events, and read the outcome from its
 * getters, from the buckets or from the log. Values that a boot should find must be written before
 * Initialise is called. Later managers built in the same test share the same buckets, which is how
 * a relaunch is played out.
 */
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/services/Device/Application.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"

namespace ZRCore::Stats {

// GoogleTest picks this up by argument-dependent lookup, so a failed timeline comparison prints
// start, finish and the kind as a number. The cast is needed because a scoped enum does not stream
// by itself.
void PrintTo(const TimeEvent& event, std::ostream* out) {
    *out << "{" << event.startTime << ", " << event.finishTime << ", " << static_cast<int>(event.type) << "}";
}

namespace {

using Events::CoreEvents;
using SaveData::BucketGameCore;
using SaveData::BucketUseStats;
using Utils::TimeUtils;
using ZRAds::AdType;
using ZRAds::Ads::AdEvents;

// Milliseconds since the Unix epoch. Expected times are written as this plus the advances made so
// far, for example T0 + 10'000 after Advance(10'000).
constexpr std::int64_t T0 = 1'700'000'000'000;
// Read from the application instead of written out, so the tests hold for whatever version the
// build reports. The update test needs it to differ from its oldVersion.
const std::string VERSION(Utils::Application::GetApplicationVersion());

// Usage statistics over the real save buckets, with the device clock held still between steps.
class UseStatsManagerTest : public zrtest::SaveDataFixture {
protected:
    void SetUp() override {
        SaveDataFixture::SetUp();
        // The clock value is static and outlives each fixture object, so it is put back here;
        // otherwise the advances of one test would shift the start of the next.
        s_now = T0;
        TimeUtils::SetClock(&Clock);
        m_saveData.Initialise(nullptr, {}, nullptr);
        // The callback reads the member anew on each call, so a test switches the analytics
        // session simply by assigning m_sessionId.
        m_stats.emplace([this] { return m_sessionId; });
        // This comes last because it takes the addresses of the save data and of the manager
        // inside the optional, which must exist by then.
        Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, &*m_stats, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        // The clock is set through a static function, so leaving it in place would carry the
        // frozen time into tests outside this fixture.
        TimeUtils::SetClock(nullptr);
        SaveDataFixture::TearDown();
    }

    // Moves only the clock that the statistics read and runs no frames. The ad-exclusive time is
    // driven by frames, so its test uses RunFor instead.
    static void Advance(std::int64_t ms) noexcept { s_now += ms; }
    // The launch sequence's order on a focus change.
    void Pause(bool paused) {
        // Some tests call only this first half. Sessions, saved time and the timeline already
        // change there, without the completed step.
        m_stats->DoOnApplicationPause(paused);
        m_stats->DoOnApplicationPauseCompleted(paused);
    }

    // Static because Clock is a static function and has no fixture object to read from.
    static inline std::int64_t s_now = T0;
    static Utils::DateTime Clock() noexcept { return Utils::DateTime{std::chrono::milliseconds(s_now)}; }

    std::optional<std::string> m_sessionId = "session-1";
    SaveData::SaveDataManager m_saveData;
    // Optional so that SetUp can build it after the save data is ready and a test can destroy it
    // early. It is declared last and so destroyed first, before the session id its callback reads
    // and before the save data.
    std::optional<UseStatsManager> m_stats;
};

TEST_F(UseStatsManagerTest, FirstInstallMakesTheInstallAndCountsTheFirstBoot) {
    m_stats->Initialise();

    EXPECT_EQ(m_stats->GetNumberOfBoots(), 1);
    EXPECT_EQ(m_stats->GetNumberOfBootsThisVersion(), 1);
    EXPECT_EQ(m_stats->GetInstallTime(), T0);
    const std::optional<std::string> installId = m_stats->GetInstallId();
    ASSERT_TRUE(installId.has_value());
    // 32 bytes make eleven groups of three, the last one padded, and each group becomes four
    // characters: 11 * 4 = 44.
    EXPECT_EQ(installId->size(), 44u);  // Base64 of a 32-byte digest
    EXPECT_EQ(Umbrella::Core()->GetInstallID(), installId);
    EXPECT_EQ(BucketUseStats::OriginalInstallVersion(), VERSION);
    EXPECT_EQ(BucketUseStats::CurrentInstallVersion(), VERSION);
    EXPECT_FALSE(m_stats->GetHasBeenUpdated());
    // A boot alone opens no session; the focus gain below does.
    EXPECT_EQ(m_stats->GetNumberOfSessions(), 0);

    // The launch's focus gain, with no pause before it.
    Advance(500);
    m_stats->DoOnApplicationPause(false);
    EXPECT_EQ(m_stats->GetNumberOfSessions(), 1);
    EXPECT_EQ(m_stats->GetNumberOfSessionsThisVersion(), 1);
    // No pause stored a start time, so the event begins at 0 and not at T0. Its finish is the
    // clock at the focus gain.
    EXPECT_EQ(m_stats->GetEventsTimeline(), std::vector{TimeEvent(0, T0 + 500, TimeEventType::PAUSE)});
}

TEST_F(UseStatsManagerTest, FirstBootAfterAnUpdateRestartsTheCountsOfThisVersion) {
    const std::string oldVersion = "2.0.5.1000";
    // Lays out the save of an existing install before Initialise runs. The stored id keeps a new
    // one from being made, and the differing current version is what marks this boot as an update.
    // The install time lies one day back, 24 h in milliseconds.
    BucketUseStats::SetInstallId(std::string("kept-id"));
    BucketUseStats::SetInstallTime(T0 - 86'400'000);
    BucketUseStats::SetBootCount(5);
    BucketUseStats::SetBootCountThisVersion(3);
    BucketUseStats::SetSessionCount(9);
    BucketUseStats::SetSessionCountThisVersion(4);
    BucketUseStats::SetOriginalInstallVersion(oldVersion);
    BucketUseStats::SetCurrentInstallVersion(oldVersion);

    m_stats->Initialise();
    // The total goes from 5 to 6, while the count for this version drops its old 3 and starts with
    // this boot at 1. Booting counts no session, so 9 stays and the per-version 4 becomes 0.
    EXPECT_EQ(m_stats->GetNumberOfBoots(), 6);
    EXPECT_EQ(m_stats->GetNumberOfBootsThisVersion(), 1);
    EXPECT_EQ(m_stats->GetNumberOfSessions(), 9);
    EXPECT_EQ(m_stats->GetNumberOfSessionsThisVersion(), 0);
    EXPECT_EQ(m_stats->GetInstallId(), "kept-id");
    EXPECT_EQ(m_stats->GetInstallTime(), T0 - 86'400'000);
    // The original version records where the install began and survives updates; only the current
    // version is overwritten.
    EXPECT_EQ(BucketUseStats::OriginalInstallVersion(), oldVersion);
    EXPECT_EQ(BucketUseStats::CurrentInstallVersion(), VERSION);
    EXPECT_TRUE(m_stats->GetHasBeenUpdated());

    // The next boot of the same version counts on.
    UseStatsManager nextBoot([] { return std::optional<std::string>(); });
    // A second manager over the same buckets plays the relaunch. The first Initialise stored
    // VERSION as the current version, so no update is seen now: 6 becomes 7 and 1 becomes 2.
    nextBoot.Initialise();
    EXPECT_EQ(nextBoot.GetNumberOfBoots(), 7);
    EXPECT_EQ(nextBoot.GetNumberOfBootsThisVersion(), 2);
}

// A damaged count is logged and counts again from zero instead of being shown as it is.
TEST_F(UseStatsManagerTest, AStoredBootCountOfTheWrongKindOrBelowZeroCountsFromZero) {
    // The bad values go in through the raw bucket key, because the typed setter could not store a
    // text. The key has to stay the one that the boot count is read from.
    const struct {
        const char* name;
        std::function<void(SaveData::BucketBase&)> store;
        const char* logged;
    } cases[] = {
        {"a text", [](SaveData::BucketBase& bucket) { bucket.SetString("stats_boot_count", "abc"); },
         "the value 'abc' under 'stats_boot_count' is not an int"},
        {"negative", [](SaveData::BucketBase& bucket) { bucket.SetInt("stats_boot_count", -4); },
         "The stored count -4 under 'stats_boot_count' is negative"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the count that the boot of the case before has saved, so the order
        // of the cases does not matter.
        c.store(*BucketUseStats::GetBucket());
        UseStatsManager boot([] { return std::optional<std::string>(); });
        boot.Initialise();
        // Zero plus this boot. Counting on from the stored -4 would have shown -3.
        EXPECT_EQ(boot.GetNumberOfBoots(), 1);
        EXPECT_TRUE(Logged(c.logged));
    }
}

// The flag tells whether the migration message is expected, which separates taking over the old id
// from merely ending up with some id.
struct InstallIdCase {
    const char* name;
    std::optional<std::string> stored;
    std::string expected;
    bool migrated;
};
void PrintTo(const InstallIdCase& c, std::ostream* out) { *out << c.name; }

class InstallIdMigrationTest : public UseStatsManagerTest, public testing::WithParamInterface<InstallIdCase> {};

TEST_P(InstallIdMigrationTest, TakesTheOldInstallIdOnlyWhileNoneIsStored) {
    // The old id is present in both cases; only the id in the bucket varies. Both must be written
    // before Initialise, which makes the choice between them.
    engine::PlayerPrefs::SetString(UseStatsManager::OLD_INSTALL_ID_KEY, "legacy-id");
    BucketUseStats::SetInstallId(GetParam().stored);
    m_stats->Initialise();
    EXPECT_EQ(m_stats->GetInstallId(), GetParam().expected);
    // Comparing with the flag also demands that the message is absent when an id was already
    // stored.
    EXPECT_EQ(Logged("Install ID was migrated : legacy-id"), GetParam().migrated);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallIdMigrationTest,
                         testing::Values(InstallIdCase{"NoneStored", std::nullopt, "legacy-id", true},
                                         InstallIdCase{"OneStored", "current-id", "current-id", false}));

TEST_F(UseStatsManagerTest, AnOldInstallIdOfMegabytesIsNotTakenOver) {
    // Far above the limit of 256 that the log line names, so the old value is refused and an id is
    // made as on a first install.
    const std::string damaged(1'000'000, 'x');
    engine::PlayerPrefs::SetString(UseStatsManager::OLD_INSTALL_ID_KEY, damaged);
    m_stats->Initialise();
    const std::string made = m_stats->GetInstallId().value_or("");
    EXPECT_FALSE(made.empty());
    EXPECT_LE(made.size(), UseStatsManager::MAX_INSTALL_ID_LENGTH);
    EXPECT_TRUE(Logged("The old install id under 'authInstallId' has 1000000 characters, more than 256"));
    EXPECT_FALSE(Logged("Install ID was migrated"));
    // The refused value is left where it was, neither cleared nor cut short.
    EXPECT_EQ(engine::PlayerPrefs::GetString(UseStatsManager::OLD_INSTALL_ID_KEY), damaged);
}

TEST_F(UseStatsManagerTest, PausesCountSessionsAndOnlyForegroundTime) {
    m_stats->Initialise();
    Advance(10'000);
    Pause(true);
    // Read straight from the bucket to show that the pause itself saves the stretch of 10'000 ms.
    EXPECT_EQ(BucketUseStats::AccumulativeSessionTime(), 10'000);
    EXPECT_EQ(m_stats->GetLastSessionFinishedTimeStamp(), T0 + 10'000);

    Advance(60'000);
    // Nothing runs on while paused; the stretch before the pause counts once.
    EXPECT_EQ(m_stats->GetAccumulativeSessionTime(), 10'000);
    // The 60'000 ms spent paused must not appear in the running figures either.
    EXPECT_EQ(m_stats->GetSessionGameplayDuration(), 10'000);
    Pause(false);
    Advance(5'000);
    Pause(true);
    Advance(20'000);
    Pause(false);

    // Sessions are counted on focus gains, of which there were two. The stretch before the first
    // pause adds time but no session.
    EXPECT_EQ(m_stats->GetNumberOfSessions(), 2);
    // Foreground stretches of 10'000 and 5'000 ms; the pauses of 60'000 and 20'000 ms are left
    // out.
    EXPECT_EQ(BucketUseStats::AccumulativeSessionTime(), 15'000);
    EXPECT_EQ(m_stats->GetSessionGameplayDuration(), 15'000);
    // The same analytics session throughout, so the resumes kept the timeline.
    EXPECT_EQ(m_stats->GetEventsTimeline(), (std::vector{TimeEvent(T0 + 10'000, T0 + 70'000, TimeEventType::PAUSE),
                                                         TimeEvent(T0 + 75'000, T0 + 95'000, TimeEventType::PAUSE)}));
    // The getter adds the stretch still running to the saved total, 15'000 + 1'000, without
    // waiting for a pause to save it.
    Advance(1'000);
    EXPECT_EQ(m_stats->GetAccumulativeSessionTime(), 16'000);
}

TEST_F(UseStatsManagerTest, ADamagedStoredSessionTimeIsHeldWithinRangeWhenTheSessionIsAdded) {
    // Adding 10'000 to a value 5'000 below the maximum would overflow, so the sum stops at the
    // maximum. A negative total counts as zero, which gives 10'000 and not 6'000.
    const struct {
        std::int64_t stored;
        std::int64_t saved;
    } cases[] = {
        {std::numeric_limits<std::int64_t>::max() - 5'000, std::numeric_limits<std::int64_t>::max()},
        {-4'000, 10'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        BucketUseStats::SetAccumulativeSessionTime(c.stored);
        UseStatsManager stats([] { return std::optional<std::string>("session-1"); });
        stats.Initialise();
        // The focus gain starts the stretch and the pause 10'000 ms later adds it to the stored
        // total, which is where the range must hold.
        stats.DoOnApplicationPause(false);
        Advance(10'000);
        stats.DoOnApplicationPause(true);
        EXPECT_EQ(BucketUseStats::AccumulativeSessionTime(), c.saved);
    }
}

TEST_F(UseStatsManagerTest, ANewAnalyticsSessionRestartsTheSessionValues) {
    m_stats->Initialise();
    Advance(10'000);
    m_stats->DoOnApplicationPause(true);
    Advance(1'000);
    m_stats->DoOnApplicationPause(false);
    // The id was the same at this resume, so the session values carry on.
    EXPECT_FALSE(m_stats->CheckSessionIDChanged());

    Advance(2'000);
    m_stats->DoOnApplicationPause(true);
    // The id changes while the app is paused, so it is the resume that finds the new session.
    m_sessionId = "session-2";
    m_stats->DoOnApplicationPause(false);
    EXPECT_TRUE(m_stats->CheckSessionIDChanged());
    // The earlier pause event is dropped and the pause just ended is not added, since it began in
    // the old session.
    EXPECT_TRUE(m_stats->GetEventsTimeline().empty());
    // 12'000 ms of play, 10'000 + 2'000, had gathered before the change. Counting starts again at
    // the resume.
    EXPECT_EQ(m_stats->GetSessionGameplayDuration(), 0);
    Advance(4'000);
    EXPECT_EQ(m_stats->GetSessionGameplayDuration(), 4'000);
}

// An empty adType stands for an ad that is neither interstitial nor reward. The two durations and
// the timeline are what the manager should report after the same 30-second ad.
struct AdCase {
    const char* name;
    std::optional<TimeEventType> adType;
    std::int64_t interstitialMs;
    std::int64_t rewardMs;
    std::vector<TimeEvent> timeline;
};
void PrintTo(const AdCase& c, std::ostream* out) { *out << c.name; }

class AdTimeTest : public UseStatsManagerTest, public testing::WithParamInterface<AdCase> {};

TEST_P(AdTimeTest, AFullScreenAdOfThirtySecondsCountsAsAdTimeNotGameplay) {
    m_stats->Initialise();
    // Declared before the subscription, so it is destroyed after it and the handler never writes
    // to a dead vector.
    std::vector<std::int64_t> displayed;
    const Subscription subscription =
        UseStatsManager::OnAdDisplayedDurationEvent().Subscribe([&](std::int64_t ms) { displayed.push_back(ms); });

    Advance(5'000);
    m_stats->HandleAdStartedEvent("provider");
    Advance(30'000);
    // Gameplay stands still while the ad is up: 5'000 and not 35'000.
    EXPECT_EQ(m_stats->GetSessionGameplayDuration(), 5'000);
    m_stats->HandleAdCompletedEvent(GetParam().adType);
    Advance(2'000);

    EXPECT_EQ(displayed, std::vector<std::int64_t>{30'000});
    // The overall watched time grows for every kind in the table, even when neither of the two
    // split figures below does.
    EXPECT_EQ(m_stats->GetSessionAdWatchedDuration(), 30'000);
    EXPECT_EQ(m_stats->GetSessionInterstitialAdWatchedDuration(), GetParam().interstitialMs);
    EXPECT_EQ(m_stats->GetSessionRewardAdWatchedDuration(), GetParam().rewardMs);
    EXPECT_EQ(m_stats->GetEventsTimeline(), GetParam().timeline);
    // 5'000 ms before the ad plus 2'000 after it; the total below adds the 30'000 of the ad to
    // reach 37'000.
    EXPECT_EQ(m_stats->GetSessionGameplayDuration(), 7'000);
    EXPECT_EQ(m_stats->GetTotalSessionDuration(), 37'000);
}

// The ad runs from T0 + 5'000 to T0 + 35'000. The last case has no kind to record, so its timeline
// stays empty although the time was measured.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdTimeTest,
    testing::Values(
        AdCase{"Interstitial",
               TimeEventType::INTERSTITIAL,
               30'000,
               0,
               {TimeEvent(T0 + 5'000, T0 + 35'000, TimeEventType::INTERSTITIAL)}},
        AdCase{"Reward", TimeEventType::REWARD, 0, 30'000, {TimeEvent(T0 + 5'000, T0 + 35'000, TimeEventType::REWARD)}},
        AdCase{"OtherKind", std::nullopt, 0, 0, {}}));

// Works with the ad library's own format, which the manager has to translate into a timeline kind,
// unlike AdCase, which passes that kind directly.
struct AdEventCase {
    const char* name;
    AdType adType;
    std::vector<TimeEvent> timeline;
};
void PrintTo(const AdEventCase& c, std::ostream* out) { *out << c.name; }

class AdEventsTest : public UseStatsManagerTest, public testing::WithParamInterface<AdEventCase> {};

TEST_P(AdEventsTest, TheAdEventsTimeAFullScreenAdByItsFormat) {
    m_stats->Initialise();
    Advance(5'000);
    // Nothing calls the manager here. It must have subscribed to the static events by the end of
    // Initialise for the ad to be timed.
    AdEvents::OnFullscreenAdStartedEvent().Invoke("provider");
    Advance(30'000);
    AdEvents::OnFullscreenAdFinishedEvent().Invoke(GetParam().adType);

    EXPECT_EQ(m_stats->GetSessionAdWatchedDuration(), 30'000);
    EXPECT_EQ(m_stats->GetEventsTimeline(), GetParam().timeline);
    EXPECT_EQ(m_stats->GetSessionGameplayDuration(), 5'000);
}

// Banner and unknown formats match no timeline kind. They add nothing to the timeline, yet their
// 30'000 ms still count as watched and not as play.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdEventsTest,
    testing::Values(AdEventCase{"Interstitial",
                                AdType::INTERSTITIAL,
                                {TimeEvent(T0 + 5'000, T0 + 35'000, TimeEventType::INTERSTITIAL)}},
                    AdEventCase{"Reward", AdType::REWARD, {TimeEvent(T0 + 5'000, T0 + 35'000, TimeEventType::REWARD)}},
                    AdEventCase{"Banner", AdType::BANNER, {}}, AdEventCase{"Unknown", AdType::UNKNOWN, {}}));

// Reports an impression the way a mediator does, through the static event; an empty revenue is an
// impression whose price is not given.
void PayImpression(std::optional<double> revenue) {
    ZRAds::Ads::CoreMediatorImpressionData impression;
    impression.MediatorName = "TOLMAR";
    impression.Revenue = revenue;
    AdEvents::SendMediatorRevenuePaidEvent(impression);
}

TEST_F(UseStatsManagerTest, PaidImpressionsAddTheirRevenueUntilTheManagerIsGone) {
    m_stats->Initialise();
    std::vector<float> totals;
    const Subscription revenue =
        CoreEvents::OnCombinedRevenuePaidEvent().Subscribe([&](float t) { totals.push_back(t); });

    PayImpression(0.01);
    PayImpression(std::nullopt);
    EXPECT_FLOAT_EQ(m_stats->GetTotalAdRevenue(), 0.01f);
    // The impression without a price adds nothing but still announces the total, so the same 0.01
    // arrives twice.
    EXPECT_EQ(totals, (std::vector{0.01f, 0.01f}));

    // The events are static and outlive the manager, so its destruction has to end its
    // subscriptions. Otherwise the calls below would run handlers on a destroyed object and the
    // total would grow to 1.01.
    m_stats.reset();
    PayImpression(1.0);
    AdEvents::OnFullscreenAdStartedEvent().Invoke("provider");
    EXPECT_EQ(totals.size(), 2u);
    // Read from the bucket because there is no manager left to ask.
    EXPECT_FLOAT_EQ(BucketUseStats::AdRevenue(), 0.01f);
}

TEST_F(UseStatsManagerTest, AnAdEndingInANewAnalyticsSessionCountsNothing) {
    m_stats->Initialise();
    std::vector<std::int64_t> displayed;
    const Subscription subscription =
        UseStatsManager::OnAdDisplayedDurationEvent().Subscribe([&](std::int64_t ms) { displayed.push_back(ms); });
    Advance(1'000);
    m_stats->HandleAdStartedEvent("provider");
    Advance(30'000);
    // The session changes while the ad is showing, so the ad starts in one session and ends in
    // another.
    m_sessionId = "session-2";
    m_stats->HandleAdCompletedEvent(TimeEventType::INTERSTITIAL);

    // Listeners are still told, once, but with 0 and not the 30'000 ms that passed.
    EXPECT_EQ(displayed, std::vector<std::int64_t>{0});
    EXPECT_EQ(m_stats->GetSessionInterstitialAdWatchedDuration(), 0);
    // The event is kept with both times at 0, so the new session's timeline shows no stretch that
    // began before it.
    EXPECT_EQ(m_stats->GetEventsTimeline(), std::vector{TimeEvent(0, 0, TimeEventType::INTERSTITIAL)});
    EXPECT_EQ(m_stats->GetSessionGameplayDuration(), 0);
}

TEST_F(UseStatsManagerTest, AnAdThatNeverStartedCountsNothing) {
    m_stats->Initialise();
    bool displayed = false;
    const Subscription subscription =
        UseStatsManager::OnAdDisplayedDurationEvent().Subscribe([&](std::int64_t) { displayed = true; });
    Advance(10'000);
    // With no start to measure from, the completion is ignored altogether: unlike an ad cut by a
    // session change, it raises no event and leaves no timeline entry.
    m_stats->HandleAdCompletedEvent(TimeEventType::INTERSTITIAL);

    EXPECT_FALSE(displayed);
    EXPECT_TRUE(m_stats->GetEventsTimeline().empty());
    EXPECT_EQ(m_stats->GetSessionAdWatchedDuration(), 0);
    // Gameplay was never halted, so the whole 10'000 ms count.
    EXPECT_EQ(m_stats->GetSessionGameplayDuration(), 10'000);
}

TEST_F(UseStatsManagerTest, PlaysRewardedAdsAndRevenueAreCounted) {
    m_stats->Initialise();
    int playsRaised = 0;
    std::vector<float> totals;
    const Subscription plays = CoreEvents::newPlayRecorded().Subscribe([&] { ++playsRaised; });
    const Subscription revenue =
        CoreEvents::OnCombinedRevenuePaidEvent().Subscribe([&](float t) { totals.push_back(t); });

    m_stats->RecordANewPlay();
    m_stats->RecordANewPlay();
    m_stats->BumpRewardsWatched();
    m_stats->HandleAdRevenuePaid(0.01);
    m_stats->HandleAdRevenuePaid(std::nullopt);

    // The save starts empty and there is only one boot, so the lifetime count and the count of
    // this boot agree.
    EXPECT_EQ(m_stats->GetTotalNumberOfPlays(), 2);
    EXPECT_EQ(m_stats->GetNumberOfPlaysThisBoot(), 2);
    EXPECT_EQ(playsRaised, 2);
    EXPECT_EQ(m_stats->GetRewardsWatched(), 1);
    EXPECT_FLOAT_EQ(m_stats->GetTotalAdRevenue(), 0.01f);
    EXPECT_EQ(totals, (std::vector{0.01f, 0.01f}));
}

TEST_F(UseStatsManagerTest, AdExclusiveTotalsSurviveAPauseBeforeTheAttributionStart) {
    // Totals from earlier runs. They have to be loaded by Initialise, because the pause below
    // writes both back and would otherwise replace them with values counted from zero.
    BucketUseStats::SetAdexclusiveSessionTime(120);
    BucketUseStats::SetCombinedRevenue(1.5f);
    m_stats->Initialise();
    std::vector<float> totals;
    const Subscription revenue =
        CoreEvents::OnCombinedRevenuePaidEvent().Subscribe([&](float t) { totals.push_back(t); });

    m_stats->HandleAdRevenuePaid(0.25);
    m_stats->DoOnApplicationPause(true);

    // 1.5 + 0.25 = 1.75. All three are exact in binary, so a plain comparison of floats is enough.
    EXPECT_EQ(totals, std::vector{1.75f});
    EXPECT_EQ(BucketUseStats::AdexclusiveSessionTime(), 120);
    EXPECT_FLOAT_EQ(BucketUseStats::CombinedRevenue(), 1.75f);
}

TEST_F(UseStatsManagerTest, AdExclusiveTimeCountsForegroundSecondsWithoutAnAd) {
    m_stats->Initialise();
    CoreEvents::SendAppsflyerInitialised();
    // Runs frames while the fixture's clock stands still, so this figure comes from frame time.
    // 3.5 seconds show as 3 because only whole seconds are reported.
    RunFor(3.5f);
    EXPECT_EQ(m_stats->GetAdExclusiveSessionTime(), 3);

    m_stats->HandleAdStartedEvent("provider");
    // Neither these two seconds under an ad nor the two spent paused below may be added, so the
    // figure stays at 3.
    RunFor(2.0f);
    m_stats->HandleAdCompletedEvent(TimeEventType::REWARD);
    m_stats->DoOnApplicationPause(true);
    RunFor(2.0f);
    EXPECT_EQ(m_stats->GetAdExclusiveSessionTime(), 3);
    EXPECT_EQ(BucketUseStats::AdexclusiveSessionTime(), 3);

    m_stats->DoOnApplicationPause(false);
    CoreEvents::SendAppsflyerInitialised();  // a second start does not count twice
    // One more second makes 4; two counters running side by side would have made 5.
    RunFor(1.0f);
    EXPECT_EQ(m_stats->GetAdExclusiveSessionTime(), 4);
}

TEST_F(UseStatsManagerTest, LevelClientIdAndAttempts) {
    // The two placeholders differ in case: an id that was never set reads as "none", while setting
    // an empty text stores "NONE". Code that compares them must expect both.
    EXPECT_EQ(m_stats->LevelClientId(), "none");
    m_stats->SetLevelClientID("");
    EXPECT_EQ(BucketGameCore::LevelClientId(), "NONE");

    m_stats->SaveGameSessionValues("level_3", 2);
    EXPECT_EQ(m_stats->LevelClientId(), "level_3");
    EXPECT_EQ(m_stats->LevelAttemptCount(), 2);
    EXPECT_EQ(m_stats->GetLevelAttemptCount("level_3"), 2);
    // The attempt count belongs to the one stored level, so asking for another level gives 0 and
    // not the stored 2.
    EXPECT_EQ(m_stats->GetLevelAttemptCount("level_4"), 0);
}

// Whole days count full spans of 24 hours, while the figure ignoring time counts changes of
// calendar date, so the two can differ by one.
struct DaysCase {
    const char* zone;  // POSIX TZ text
    int hoursSinceInstall;
    int daysSinceInstall;
    int daysIgnoringTime;
};
void PrintTo(const DaysCase& c, std::ostream* out) { *out << c.zone << " after " << c.hoursSinceInstall << " h"; }

class DaysSinceInstallTest : public UseStatsManagerTest, public testing::WithParamInterface<DaysCase> {};

// Installed 2024-01-01 22:00 UTC. Each zone's answer differs from what UTC would answer.
TEST_P(DaysSinceInstallTest, CountsFromTheUtcInstallToTheLocalNow) {
    using namespace std::chrono;
    // sys_days is midnight UTC whatever the process's time zone, so the install moment is the same
    // for each case.
    const std::int64_t install =
        duration_cast<milliseconds>((sys_days{year{2024} / 1 / 1} + hours{22}).time_since_epoch()).count();
    BucketUseStats::SetInstallTime(install);
    s_now = install + std::int64_t{GetParam().hoursSinceInstall} * TimeUtils::HOUR;
    setenv("TZ", GetParam().zone, 1);
    // Changing the environment variable is not enough; tzset makes the C library read it again
    // before local time is asked for.
    tzset();

    EXPECT_EQ(m_stats->NumberOfDaysSinceInstall(), GetParam().daysSinceInstall);
    EXPECT_EQ(m_stats->NumberOfDaysSinceInstallIgnoringTime(), GetParam().daysIgnoringTime);
}

// POSIX zone texts carry the opposite sign, so "<+05>-5" is five hours ahead of UTC. There, 22 h
// after the install the local time is 01:00 on the third day: 27 h from 22:00 on the first, so 1
// full day and 2 dates. With "<-05>5", 26 h after it is 19:00 on the second day: 21 h, so 0 days
// and 1 date.
INSTANTIATE_TEST_SUITE_P(Zones, DaysSinceInstallTest,
                         testing::Values(DaysCase{"UTC0", 22, 0, 1}, DaysCase{"UTC0", 26, 1, 2},
                                         DaysCase{"<+05>-5", 22, 1, 2}, DaysCase{"<-05>5", 26, 0, 1}));

}  // namespace
}  // namespace ZRCore::Stats
