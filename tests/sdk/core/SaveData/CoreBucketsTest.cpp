/*
 * Checks the contract between the typed bucket classes and the JSON tables behind them: the key a
 * bucket is registered under, whether a write is marked for the cloud, the exact key and form of a
 * stored value, and what is read when nothing is stored. The fixture opens a private preferences
 * file, lets a SaveDataManager build the buckets and then publishes that manager through Umbrella,
 * after which the static accessors can be used without naming a manager. Two parameterised suites
 * hold their expectations as rows of a table. The remaining tests cover first-start defaults, the
 * debug list and a bucket that was not registered.
 */
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/core/Interface/SaveDataInterface.h"
#include "sdk/core/SaveData/BucketAds.h"
#include "sdk/core/SaveData/BucketAnalytics.h"
#include "sdk/core/SaveData/BucketAnalyticsProviderLocalStorage.h"
#include "sdk/core/SaveData/BucketAttribution.h"
#include "sdk/core/SaveData/BucketAudio.h"
#include "sdk/core/SaveData/BucketCore.h"
#include "sdk/core/SaveData/BucketDebug.h"
#include "sdk/core/SaveData/BucketDevice.h"
#include "sdk/core/SaveData/BucketGDPR.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/SaveData/BucketHaptic.h"
#include "sdk/core/SaveData/BucketMission.h"
#include "sdk/core/SaveData/BucketProducts.h"
#include "sdk/core/SaveData/BucketQuests.h"
#include "sdk/core/SaveData/BucketRating.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "sdk/core/SaveData/PushNotificationsBucket.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"

namespace ZRCore::SaveData {
namespace {

using engine::PlayerPrefs;
using nlohmann::json;

// The buckets that other parts of the system register, here all at once.
class EveryOtherBucket final : public Interface::SaveDataInterface {
public:
    // The manager calls this from inside Initialise, the only period in which RegisterBucket is
    // accepted. Without this component the four buckets do not exist and their accessors fall back
    // to defaults, as UnregisteredBucketTest shows.
    void RegisterProjectBuckets(SaveDataManager& saveDataManager) override {
        saveDataManager.RegisterBucket<PushNotificationsBucket>();
        saveDataManager.RegisterBucket<BucketProducts>();
        saveDataManager.RegisterBucket<BucketMission>();
        saveDataManager.RegisterBucket<BucketQuests>();
    }
};

class CoreBucketsTest : public zrtest::SaveDataFixture {
protected:
    // The order matters: the base opens the preferences file, Initialise then loads the buckets
    // from it, and only then is the manager published for the static accessors. Umbrella receives
    // the address of m_manager, so the manager must be alive whenever an accessor runs.
    void SetUp() override {
        SaveDataFixture::SetUp();
        m_manager.Initialise(Registrar(), {}, nullptr);
        Umbrella::InitialiseCoreUmbrella(nullptr, &m_manager, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
    }
    // Chooses who registers the additional buckets; null means nobody does. It is called from
    // SetUp, after construction has finished, so a derived fixture's override takes effect.
    [[nodiscard]] virtual SaveDataManager::IDelegate* Registrar() {
        return engine::GameObject::Create("Boot")->AddComponent<EveryOtherBucket>();
    }

    SaveDataManager m_manager;
};

// One row of the class table. The getter is type-erased so that a single test body can serve
// bucket classes that share nothing but BucketBase.
struct BucketClass {
    const char* name;
    std::function<BucketBase*()> getBucket;  // the class's static GetBucket
    // Only a view: it must refer to text that outlives the test run, as the string literals in the
    // table do.
    std::string_view key;
    bool cloud;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of a dump of the object's bytes.
void PrintTo(const BucketClass& bucket, std::ostream* out) { *out << bucket.name; }

class CoreBucketClassTest : public CoreBucketsTest, public testing::WithParamInterface<BucketClass> {};

// Compares two routes to the bucket, the class's own getter and the manager's lookup by key. Both
// must end at the same object, otherwise a value written by one route would not be seen by the
// other.
TEST_P(CoreBucketClassTest, IsRegisteredUnderItsKeyAndMarksCloudWritesAtOnce) {
    BucketBase* bucket = GetParam().getBucket();
    // Fatal on purpose, because the lines below dereference the pointer.
    ASSERT_NE(bucket, nullptr);
    EXPECT_EQ(bucket, m_manager.GetBucketForKey(GetParam().key));
    EXPECT_EQ(bucket->GetBucketKey(), GetParam().key);
    EXPECT_EQ(bucket->IsStoredInCloud(), GetParam().cloud);

    // No Save follows, so the marker must be in the preferences as soon as the setter returns. For
    // BUCKET_ADS the key looked for is "save_to_server_dirtyBUCKET_ADS"; for a local bucket such
    // as BUCKET_CORE the same lookup must find nothing.
    bucket->SetInt("probe", 1);
    EXPECT_EQ(PlayerPrefs::HasKey("save_to_server_dirty" + std::string(GetParam().key)), GetParam().cloud);
}

template <typename Bucket>
[[nodiscard]] BucketClass Class(const char* name, std::string_view key, bool cloud) {
    // The lambda only names the getter and calls nothing yet. The rows are built before a fixture
    // exists, so calling GetBucket here would run without a published manager. The cast to the
    // base gives the rows one common type.
    return {name, [] { return static_cast<BucketBase*>(Bucket::GetBucket()); }, key, cloud};
}

// Seventeen rows: the thirteen core buckets and the four from EveryOtherBucket. The debug row
// looks its bucket up through Umbrella by key, which also shows that Umbrella leads to this
// fixture's manager. Row names become part of the test names, so they must be unique and purely
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Classes, CoreBucketClassTest,
    testing::Values(
        Class<BucketDevice>("Device", "BUCKET_DEVICE", false),
        Class<BucketUseStats>("UseStats", "BUCKET_USE_STATS", false),
        Class<BucketGameCore>("GameCore", "BUCKET_GAME_CORE", true), Class<BucketCore>("Core", "BUCKET_CORE", false),
        Class<BucketAds>("Ads", "BUCKET_ADS", true), Class<BucketGDPR>("GDPR", "GDPR", false),
        Class<BucketAudio>("Audio", "Audio", false), Class<BucketRating>("Rating", "BUCKET_RATING", true),
        Class<BucketHaptic>("Haptic", "BUCKET_HAPTIC_MANAGER", false),
        Class<BucketAnalyticsProviderLocalStorage>("AnalyticsProviderLocalStorage",
                                                   "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE", false),
        Class<BucketAnalytics>("Analytics", "BUCKET_ANALYTICS", true),
        Class<BucketAttribution>("Attribution", "BUCKET_ATTRIBUTION", false),
        Class<BucketProducts>("Products", "BUCKET_PRODUCTS", false),
        Class<PushNotificationsBucket>("PushNotifications", "PUSH_NOTIFICATIONS", false),
        Class<BucketMission>("Mission", "BUCKET_MISSION", false), Class<BucketQuests>("Quests", "BUCKET_QUESTS", false),
        BucketClass{"Debug", [] { return Umbrella::Core()->GetBucketForKey("BUCKET_DEBUG"); }, "BUCKET_DEBUG", false}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the accessor table. Writing and reading are separate callables so that the test can
// inspect the stored table after both, and catch a read that stores something as a side effect.
struct KeyCase {
    const char* name;
    std::function<void()> write;       // through the static accessors
    std::function<void()> expectRead;  // the same, read back
    std::string_view bucketKey;
    // A sub-key is appended to the key with no separator: "simple_bank_money_core" and "coin" give
    // "simple_bank_money_corecoin". Changing a key's text would orphan values that players have
    // already stored.
    std::string storedKey;  // the exact key text in the bucket's table, sub-key included
    // The JSON form is part of the expectation. In the rows below 64-bit values are decimal
    // strings, booleans are the numbers 0 and 1, and ints and floats are plain numbers.
    json stored;
};
void PrintTo(const KeyCase& keyCase, std::ostream* out) { *out << keyCase.name; }

class CoreBucketKeyTest : public CoreBucketsTest, public testing::WithParamInterface<KeyCase> {};

// Works on the bucket's table in memory, as nothing is saved. A setter and getter that shared the
// same misspelt key would still agree with each other, so the table itself is compared as well.
TEST_P(CoreBucketKeyTest, AccessorsWriteTheExactKeyAndReadItBack) {
    GetParam().write();
    GetParam().expectRead();
    // The lookup is dereferenced unchecked, so a row may only name a bucket that SetUp registers.
    const json table = json::parse(m_manager.GetBucketForKey(GetParam().bucketKey)->ToJson());
    // Equality of the whole table also fails on an extra key, not just on a missing or wrong one.
    // The inner braces form a key and value pair, which makes the expected JSON an object with one
    // member.
    EXPECT_EQ(table, (json{{GetParam().storedKey, GetParam().stored}}));
}

// The float rows use 0.25 and 1.5, which binary floating point holds exactly, so comparing them
// with the double in the JSON needs no tolerance.
INSTANTIATE_TEST_SUITE_P(
    Keys, CoreBucketKeyTest,
    testing::Values(
        KeyCase{"VendorId", [] { BucketDevice::SetVendorId("v-1"); },
                [] { EXPECT_EQ(BucketDevice::VendorId(), "v-1"); }, "BUCKET_DEVICE", "vendor_id", "v-1"},
        KeyCase{"BootCount", [] { EXPECT_EQ(BucketUseStats::IncrementAndSetBootCount(1), 1); },
                [] { EXPECT_EQ(BucketUseStats::BootCount(), 1); }, "BUCKET_USE_STATS", "stats_boot_count", 1},
        KeyCase{"InstallTime", [] { BucketUseStats::SetInstallTime(1'700'000'000'123); },
                [] { EXPECT_EQ(BucketUseStats::InstallTime(), 1'700'000'000'123); }, "BUCKET_USE_STATS",
                "stats_install_time", "1700000000123"},
        KeyCase{"AdexclusiveSessionTime", [] { BucketUseStats::SetAdexclusiveSessionTime(42); },
                [] { EXPECT_EQ(BucketUseStats::GetAdexclusiveSessionTime(-1), 42); }, "BUCKET_USE_STATS",
                "adexclusion_session_time", "42"},
        KeyCase{"AdRevenue", [] { BucketUseStats::SetAdRevenue(0.25f); },
                [] { EXPECT_EQ(BucketUseStats::AdRevenue(), 0.25f); }, "BUCKET_USE_STATS", "ad_revenue", 0.25},
        KeyCase{"InstallId", [] { BucketUseStats::SetInstallId("install"); },
                [] { EXPECT_EQ(BucketUseStats::InstallId(), "install"); }, "BUCKET_USE_STATS", "install_id", "install"},
        KeyCase{"SimpleBankMoneyCore", [] { BucketGameCore::SetSimpleBankMoneyCore("coin", 5'000'000'000); },
                [] {
                    // The amount does not fit in 32 bits; cut down to them it would read back as
                    // 705,032,704.
                    EXPECT_EQ(BucketGameCore::GetSimpleBankMoneyCore("coin", -1), 5'000'000'000);
                    // A sub-key that was not written answers the caller's default, so the two
                    // currencies do not share a value.
                    EXPECT_EQ(BucketGameCore::GetSimpleBankMoneyCore("gem", -1), -1);
                },
                "BUCKET_GAME_CORE", "simple_bank_money_corecoin", "5000000000"},
        KeyCase{"LevelAttemptCount",
                [] {
                    // The argument is the step and not the new value: the first call goes from 0
                    // to 1, the second adds 2 and returns 3.
                    BucketGameCore::IncrementAndSetLevelAttemptCount("L7", 1);
                    EXPECT_EQ(BucketGameCore::IncrementAndSetLevelAttemptCount("L7", 2), 3);
                },
                [] { EXPECT_EQ(BucketGameCore::GetLevelAttemptCount("L7", 0), 3); }, "BUCKET_GAME_CORE",
                "LEVEL_ATTEMPT_COUNTL7", 3},
        KeyCase{"LevelClientId", [] { BucketGameCore::SetLevelClientId("level_7"); },
                [] { EXPECT_EQ(BucketGameCore::LevelClientId(), "level_7"); }, "BUCKET_GAME_CORE", "CURRENT_CLIENT_ID",
                "level_7"},
        KeyCase{"LastStageCompleted", [] { BucketGameCore::SetLastStageCompleted(true); },
                [] { EXPECT_TRUE(BucketGameCore::LastStageCompleted()); }, "BUCKET_GAME_CORE", "last_stage_completed",
                1},
        KeyCase{"SurveyTimesClosed", [] { BucketGameCore::SetSurveyTimesClosed(2); },
                [] { EXPECT_EQ(BucketGameCore::SurveyTimesClosed(), 2); }, "BUCKET_GAME_CORE", "SURVEY_TIMES_CLOSED",
                2},
        KeyCase{"CountryCode", [] { BucketCore::SetCountryCode("GB"); },
                [] { EXPECT_EQ(BucketCore::CountryCode(), "GB"); }, "BUCKET_CORE", "COUNTRY_CODE", "GB"},
        KeyCase{"TermsOfUseAccepted", [] { BucketCore::SetTermsOfUseAccepted(true); },
                [] { EXPECT_TRUE(BucketCore::TermsOfUseAccepted()); }, "BUCKET_CORE", "TERMS_OF_USE_ACCEPTED", 1},
        KeyCase{"CustomFirebaseAdCount", [] { BucketAds::IncrementAndSetCustomFirebaseAdCount(3); },
                [] { EXPECT_EQ(BucketAds::CustomFirebaseAdCount(), 3); }, "BUCKET_ADS", "custom_firebase_ad", 3},
        KeyCase{"TotalIntImpressionsRevenue", [] { BucketAds::SetTotalIntImpressionsRevenue(1.5f); },
                [] { EXPECT_EQ(BucketAds::TotalIntImpressionsRevenue(), 1.5f); }, "BUCKET_ADS",
                "total_int_impressions_revenue", 1.5},
        KeyCase{"Agreed", [] { BucketGDPR::SetAgreed("1.0", true); },
                [] {
                    EXPECT_TRUE(BucketGDPR::GetAgreed("1.0", false));
                    // The same absent version is read with both defaults. The second read must not
                    // see the first one's true, which shows that a default is answered without
                    // being stored.
                    EXPECT_TRUE(BucketGDPR::GetAgreed("2.0", true));
                    EXPECT_FALSE(BucketGDPR::GetAgreed("2.0", false));
                },
                "GDPR", "agreed_1.0", 1},
        KeyCase{"TimeAgreed", [] { BucketGDPR::SetTimeAgreed("1.0", 1'700'000'000'000); },
                [] { EXPECT_EQ(BucketGDPR::GetTimeAgreed("1.0", 0), 1'700'000'000'000); }, "GDPR", "time_agreed_1.0",
                "1700000000000"},
        KeyCase{"MusicEnabled", [] { BucketAudio::SetMusicEnabled(false); },
                [] { EXPECT_FALSE(BucketAudio::GetMusicEnabled(true)); }, "Audio", "MUSIC_ENABLED", 0},
        KeyCase{"RatingShown", [] { BucketRating::SetRatingShown(true); },
                [] { EXPECT_TRUE(BucketRating::RatingShown()); }, "BUCKET_RATING", "RATING_SHOWN", 1},
        KeyCase{"HapticEnabled", [] { BucketHaptic::SetHapticEnabled(true); },
                [] { EXPECT_TRUE(BucketHaptic::HapticEnabled()); }, "BUCKET_HAPTIC_MANAGER", "haptic_enabled", 1},
        KeyCase{"ItemJson", [] { BucketAnalyticsProviderLocalStorage::SetItemJson("12", R"({"e":1})"); },
                [] { EXPECT_EQ(BucketAnalyticsProviderLocalStorage::GetItemJson("12", std::nullopt), R"({"e":1})"); },
                "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE", "item_json12", R"({"e":1})"},
        KeyCase{"SentPlayerInstallEvent", [] { BucketAnalytics::SetSentPlayerInstallEvent(true); },
                [] { EXPECT_TRUE(BucketAnalytics::SentPlayerInstallEvent()); }, "BUCKET_ANALYTICS",
                "sent_player_install_event", 1},
        KeyCase{"MigratedToAppsflyer", [] { BucketAttribution::SetMigratedToAppsflyer(true); },
                [] { EXPECT_TRUE(BucketAttribution::MigratedToAppsflyer()); }, "BUCKET_ATTRIBUTION",
                "migrated_to_appsflyer", 1},
        KeyCase{"LastAdRevenueOverCentsThreshold", [] { BucketAttribution::SetLastAdRevenueOverCentsThreshold(50); },
                [] { EXPECT_EQ(BucketAttribution::LastAdRevenueOverCentsThreshold(), 50); }, "BUCKET_ATTRIBUTION",
                "last_ad_revenue_over_cents_threshold", 50},
        KeyCase{"VideoRewardKey", [] { BucketProducts::SetVideoRewardKey(4); },
                [] { EXPECT_EQ(BucketProducts::VideoRewardKey(), 4); }, "BUCKET_PRODUCTS", "VIDEO_REWARD_KEY_", 4},
        KeyCase{"ScheduledPushNotifications", [] { PushNotificationsBucket::SetScheduledPushNotifications("[]"); },
                [] { EXPECT_EQ(PushNotificationsBucket::ScheduledPushNotifications(), "[]"); }, "PUSH_NOTIFICATIONS",
                "SCHEDULED_PUSH_NOTIFICATIONS", "[]"},
        KeyCase{"CurrentQuestIndex", [] { BucketMission::SetCurrentQuestIndex(2); },
                [] { EXPECT_EQ(BucketMission::CurrentQuestIndex(), 2); }, "BUCKET_MISSION", "current_quest_index", 2},
        KeyCase{"SubquestComplete", [] { BucketQuests::SetSubquestComplete(true); },
                [] { EXPECT_TRUE(BucketQuests::SubquestComplete()); }, "BUCKET_QUESTS", "subQuestComplete", 1},
        KeyCase{"ObjectiveAccumulation", [] { BucketQuests::IncrementAndSetObjectiveAccumulation(5); },
                [] { EXPECT_EQ(BucketQuests::ObjectiveAccumulation(), 5); }, "BUCKET_QUESTS", "objectiveAccumulation",
                5}),
    [](const auto& info) { return std::string(info.param.name); });

// Accessors without an argument answer a fixed default, while the Get forms answer what the caller
// passes.
TEST_F(CoreBucketsTest, AFreshInstallReadsTheTableDefaultsOrTheCallersDefault) {
    EXPECT_EQ(BucketUseStats::BootCount(), 0);
    EXPECT_EQ(BucketUseStats::InstallTime(), 0);
    EXPECT_EQ(BucketUseStats::CombinedRevenue(), 0.0f);
    // Absent text reads as nullopt, so a caller can tell "never stored" from a stored value.
    EXPECT_EQ(BucketUseStats::OriginalInstallVersion(), std::nullopt);
    EXPECT_EQ(BucketDevice::VendorId(), std::nullopt);
    EXPECT_FALSE(BucketCore::IdfaHardAnswered());
    EXPECT_FALSE(PushNotificationsBucket::PushNotificationAnswered());
    EXPECT_TRUE(BucketAudio::GetMusicEnabled(true));
    EXPECT_TRUE(BucketAudio::GetSfxEnabled(true));
    EXPECT_TRUE(BucketHaptic::GetHapticEnabled(true));
    // The default of 7 differs from the usual 0, so the result can only have come from the
    // argument.
    EXPECT_EQ(BucketGameCore::GetLevelAttemptCount("L1", 7), 7);
    EXPECT_EQ(BucketAnalyticsProviderLocalStorage::GetItemJson("0", "none"), "none");
    // Reading an absent key is normal on a first start and must not be reported as an error.
    EXPECT_FALSE(Logged("ERROR"));
}

// Order is part of the result: the entries come back by position, including the one that is
// switched off.
TEST_F(CoreBucketsTest, TheDebugBucketKeepsTheLoggersSwitchesAsAList) {
    auto* bucket = m_manager.GetBucket<BucketDebug>();
    ASSERT_NE(bucket, nullptr);
    EXPECT_TRUE(bucket->DebuggerSettings().empty());
    bucket->SetDebuggerSettings({{SharedSystems::LOADING, true}, {SharedSystems::FIREBASE, false}});

    const auto settings = bucket->DebuggerSettings();
    // Fatal, since the indexing below needs two entries.
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings[0].SystemName(), "LOADING");
    EXPECT_TRUE(settings[0].m_isEnabled);
    EXPECT_EQ(settings[1].SystemName(), "FIREBASE");
    EXPECT_FALSE(settings[1].m_isEnabled);
}

// Only the thirteen core buckets.
class UnregisteredBucketTest : public CoreBucketsTest {
protected:
    // With no registrar the manager is still initialised and published, so the accessors reach a
    // manager that lacks the mission and quest buckets.
    [[nodiscard]] SaveDataManager::IDelegate* Registrar() override { return nullptr; }
};

// An accessor whose bucket is missing must neither throw nor crash: writes are dropped with an
// error that names the bucket and the key, and reads answer a default.
TEST_F(UnregisteredBucketTest, AccessorsOfAnUnregisteredBucketAnswerDefaultsAndStoreNothing) {
    BucketMission::SetCurrentQuestIndex(3);
    EXPECT_TRUE(
        Logged("DEFAULT ERROR :: Bucket 'BUCKET_MISSION' is not registered: 'current_quest_index' is not "
               "stored"));
    EXPECT_EQ(BucketMission::GetCurrentQuestIndex(-1), -1);
    EXPECT_TRUE(Logged("'current_quest_index' reads as its default"));
    // On a registered bucket, starting from 0, this would return 2. The 0 tells the caller that
    // the step was not applied.
    EXPECT_EQ(BucketMission::IncrementAndSetCurrentQuestIndex(2), 0);
    EXPECT_EQ(BucketQuests::QuestActive(), false);
    EXPECT_FALSE(PlayerPrefs::HasKey("BUCKET_MISSION"));
}

}  // namespace
}  // namespace ZRCore::SaveData
