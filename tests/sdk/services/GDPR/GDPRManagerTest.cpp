// The consent manager over the platform's consent form, real save buckets and the start-up pop-up
// queue: the tracking decision from region, stored answer and advertising id; the form's start-up
// turn with its stored answer, pop-up events and hand-over to the servers; its dismissal handled on
// the main thread; the ad-preferences button, revocation and the links.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Analytics.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceProfile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/vendors/consent/ConsentForm.h"
#include "platform/vendors/consent/ConsentInformation.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/SaveData/BucketGDPR.h"
#include "sdk/services/GDPR/GDPREvents.h"
#include "sdk/services/GDPR/GDPRManager.h"
#include "sdk/services/Device/DeviceSettingsManager.h"
#include "sdk/services/Crypto/Encryption.h"
#include "tests/sdk/services/PlayerServicesFixture.h"
#include "tests/support/AnalyticsEventLog.h"

namespace ZRGDPR::GDPR {
namespace {

using vendors::consent::ConsentForm;
using vendors::consent::ConsentInformation;
using vendors::consent::FormError;
using ZRCore::SaveData::BucketGDPR;

constexpr const char* REAL_ID = "5f0c7c58-3a6e-4d1b-9a2e-8b7d6c5e4f30";
constexpr const char* LIMITED_ID = "00000000-0000-0000-0000-000000000000";

// One call to UpdateGDPRConsentRecord. The defaulted comparison covers all three fields, so a
// record with the right answer but the wrong time does not match.
struct ConsentRecord {
    std::string consentID;
    bool agreed;
    std::int64_t timeStamp;

    friend bool operator==(const ConsentRecord&, const ConsentRecord&) = default;
};

// Lets a failed comparison show the three values instead of raw bytes.
void PrintTo(const ConsentRecord& record, std::ostream* out) {
    *out << "{" << record.consentID << ", " << record.agreed << ", " << record.timeStamp << "}";
}

// A server component that keeps the consent records handed to it.
class RecordingServer final : public ZRCore::ServerInterface {
public:
    [[nodiscard]] ZRCore::IServer* GetServer() override { return nullptr; }
    [[nodiscard]] std::string GetBackendName() const override { return "Recording"; }
    [[nodiscard]] std::optional<std::string> GetPlayerID() const override { return std::nullopt; }
    [[nodiscard]] std::optional<std::string> GetGameSegmentId() const override { return std::nullopt; }
    [[nodiscard]] bool HasPlayer() const override { return false; }
    [[nodiscard]] std::string GetGameSegmentedSessionId() const override { return {}; }
    void RegisterBuckets(ZRCore::SaveData::SaveDataManager& /*saveDataManager*/) override {}
    // Keeps the calls in the order they arrive; tests look at the last one or search for one.
    void UpdateGDPRConsentRecord(const std::string& consentID, bool agreed, std::int64_t timeStamp) override {
        m_records.push_back({consentID, agreed, timeStamp});
    }

    std::vector<ConsentRecord> m_records;
};

// Runs a real consent manager with a recording server and the start-up queue. A test first sets up
// the stored answers and the form's behaviour, then calls Boot, and then StartQueue if the form
// should get its turn. Tracking decisions, pop-up events and server records gather in the members
// below.
class GDPRManagerTest : public zrtest::PlayerServicesFixture {
protected:
    void SetUp() override {
        PlayerServicesFixture::SetUp();
        // The server has to exist before Boot, which hands it to the manager.
        m_server = engine::GameObject::Create("Server")->AddComponent<RecordingServer>();
        // The reporter is static and captures this fixture, so TearDown clears it before the
        // fixture goes away.
        ZRCore::EventsQueue::SetStartupReporter(
            [this](bool isInitialised, std::string_view, const ZRCore::EventsQueue::StartupRecord&) {
                m_queueDone = isInitialised;
            });
        m_eventsQueue.Initialise();
        m_analytics.emplace();
        m_popupSink = ZRAnalytics::Analytics::DebugAnalyticsProvider::DebugAnalyticSent().Subscribe(
            [this](const ZRAnalytics::Analytics::ParameterTable& event) {
                // Other analytics events pass through the same sink and are skipped.
                if (zrtest::AnalyticsEventLog::Text(event, "event_info_type") != "player_popup") return;
                // Checked for every pop-up event, so a wrong type fails in whichever test sends
                // it.
                EXPECT_EQ(zrtest::AnalyticsEventLog::Text(event, "app_action_type"), UmpManager::POPUP_TYPE);
                m_popupEvents.emplace_back(zrtest::AnalyticsEventLog::Text(event, "app_action_context"));
            });
    }
    void TearDown() override {
        // Cleared before the base class tears down, so that nothing it does can call back into
        // this fixture.
        ZRCore::EventsQueue::SetStartupReporter(nullptr);
        PlayerServicesFixture::TearDown();
    }

    // The launch sequence's consent step on a device of that region and advertising id, once the
    // advertising id has been answered.
    void Boot(const std::string& region, const std::string& advertisingId) {
        // The profile goes in before the manager is initialised, because the region and the
        // advertising id come from it.
        engine::DeviceProfile profile;
        profile.m_networkCountry = region;
        profile.m_advertisingId = advertisingId;
        ASSERT_TRUE(engine::Application::ApplyProfile(profile));
        auto* deviceSettings =
            engine::GameObject::Create("DeviceSettingsManager")->AddComponent<ZRCore::Utils::DeviceSettingsManager>();
        m_manager.Initialise(deviceSettings, {m_server});
        RunFrames(2);
    }
    // The loading screen shows: the start-up pop-up queue gives the consent form its turn.
    void StartQueue() {
        ZRCore::Loading::LoadingManager::OnLoadingStarted().Invoke();
        RunFrames(4);
    }
    // The player's answer for the current version, or nothing when none is stored. The default of
    // -1 tells "not asked" apart from a stored refusal, which is 0.
    [[nodiscard]] static std::optional<bool> StoredAnswer() {
        const int stored = BucketGDPR::GetBucket()->GetInt(BucketGDPR::AGREED, -1, GDPRManager::VERSION);
        return stored == -1 ? std::nullopt : std::optional<bool>(stored != 0);
    }

    GDPRManager m_manager;
    // Points to the component on the "Server" object created in SetUp.
    RecordingServer* m_server = nullptr;
    std::vector<bool> m_canTrack;
    std::vector<bool> m_delayedCanTrack;
    // The subscriptions here are declared after the vectors they fill and so are destroyed before
    // them.
    ZRCore::Subscription m_canTrackEvent =
        GDPREvents::GDPRCanTrackEvent().Subscribe([this](bool canTrack) { m_canTrack.push_back(canTrack); });
    ZRCore::Subscription m_delayedEvent = GDPREvents::DelayedGDPRCanTrackEvent().Subscribe(
        [this](bool canTrack) { m_delayedCanTrack.push_back(canTrack); });
    std::vector<std::string> m_popupEvents;
    // Built in SetUp, after the base fixture is ready.
    std::optional<zrtest::AnalyticsEventLog> m_analytics;
    ZRCore::Subscription m_popupSink;
    bool m_queueDone = false;
};

// A device's region and advertising id with the consent stored beforehand, and the decision
// expected once the records have been refreshed.
struct TrackingCase {
    const char* name;
    std::string region;
    std::string advertisingId;
    bool storedConsent;
    bool canTrack;
};

void PrintTo(const TrackingCase& testCase, std::ostream* out) { *out << testCase.name; }

class TrackingDecisionTest : public GDPRManagerTest, public ::testing::WithParamInterface<TrackingCase> {};

TEST_P(TrackingDecisionTest, FollowsTheRegionTheStoredAnswerAndTheAdvertisingIdFromTheNextRefresh) {
    const TrackingCase& testCase = GetParam();
    // Stored before Boot, so the answer is already there when the manager makes its first decision
    // and the next check can show that it is ignored.
    BucketGDPR::SetAgreed(GDPRManager::VERSION, testCase.storedConsent);
    Boot(testCase.region, testCase.advertisingId);
    // The consent-country decision comes from the manager itself, so the check that follows holds
    // for every row. In "ConsentCountryWithConsent" the decision is false at first and turns true
    // with the refresh.
    const bool euCountry = m_manager.DoesGDPRApply();
    ASSERT_FALSE(m_canTrack.empty());
    // Until the records are refreshed the decision ignores the stored answer.
    EXPECT_EQ(m_canTrack.back(), !euCountry);

    // This refresh is what brings the stored answer into the decision.
    zrtest::PublishedCoreSettings::Update();
    EXPECT_EQ(m_canTrack.back(), testCase.canTrack);
    // The engine's own analytics follow the decision.
    EXPECT_EQ(engine::Analytics::enabled(), testCase.canTrack);
    EXPECT_EQ(engine::Analytics::deviceStatsEnabled(), testCase.canTrack);
    // The limit is the opposite of the decision, unlike the switches around it.
    EXPECT_EQ(engine::Analytics::limitUserTracking(), !testCase.canTrack);
    EXPECT_EQ(engine::PerformanceReporting::enabled(), testCase.canTrack);
    // Every decision is announced a second time after the delay, so the delayed list has to grow
    // to exactly this length. The extra 0.1 seconds carries the clock past the delay.
    const std::size_t decisions = m_canTrack.size();
    RunFor(GDPRManager::DELAYED_EVENT_SECONDS + 0.1f);
    EXPECT_EQ(m_delayedCanTrack.size(), decisions);
    EXPECT_EQ(m_delayedCanTrack.back(), testCase.canTrack);

    // The device record depends on the advertising id alone: a GB player without consent who has a
    // real id is still recorded as true.
    const bool tracking = testCase.advertisingId == REAL_ID;
    // The anonymous id is the MD5 hash of the advertising id, or of the start time written as
    // decimal text when the device does not allow tracking.
    EXPECT_EQ(m_manager.GetAnonIDFA(),
              ZRCore::Utils::Encryption::CalculateMD5Hash(tracking ? REAL_ID : std::to_string(T0)));
    // The default is the opposite of the expected value, so a missing record fails instead of
    // passing by chance.
    EXPECT_EQ(BucketGDPR::GetAgreed(GDPRManager::DEVICE_CONSENT, !tracking), tracking);
    EXPECT_EQ(m_server->m_records.back(), (ConsentRecord{std::string(GDPRManager::DEVICE_CONSENT), tracking, T0}));
}

// "gb" and "GB" both count as a consent country, so the case of the region does not matter. An
// empty region is treated like "US". In the last row the advertising id decides against a stored
// consent.
INSTANTIATE_TEST_SUITE_P(Regions, TrackingDecisionTest,
                         ::testing::Values(TrackingCase{"OutsideTheConsentCountries", "US", REAL_ID, false, true},
                                           TrackingCase{"NoRegionCountsAsOutside", "", REAL_ID, false, true},
                                           TrackingCase{"ConsentCountryWithConsent", "gb", REAL_ID, true, true},
                                           TrackingCase{"ConsentCountryWithoutConsent", "GB", REAL_ID, false, false},
                                           TrackingCase{"LimitedAdTrackingOverridesConsent", "FR", LIMITED_ID, true,
                                                        false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The seeded record says true and a real advertising id gives true again, so the time 5 has to
// survive. Writing the record anew would replace it with the current time.
TEST_F(GDPRManagerTest, TheDeviceRecordKeepsItsTimeWhileTheTrackingStateIsUnchanged) {
    BucketGDPR::SetAgreed(GDPRManager::DEVICE_CONSENT, true);
    BucketGDPR::SetTimeAgreed(GDPRManager::DEVICE_CONSENT, 5);
    Boot("GB", REAL_ID);
    EXPECT_TRUE(BucketGDPR::GetAgreed(GDPRManager::DEVICE_CONSENT, false));
    EXPECT_EQ(BucketGDPR::GetTimeAgreed(GDPRManager::DEVICE_CONSENT, 0), 5);
}

// One course of the form's start-up turn: whether consent is required, where a failure is
// injected, what the player answers, and what should be stored and reported. An empty storedAnswer
// means that nothing may be stored at all.
struct FormCase {
    const char* name;
    bool required;
    std::optional<FormError> updateError;
    std::optional<FormError> loadError;
    // The player's purpose-consent string, or the form's failure.
    std::optional<std::string> answer;
    std::optional<FormError> dismissalError;
    std::optional<bool> storedAnswer;
    std::vector<std::string> popupEvents;
};

void PrintTo(const FormCase& testCase, std::ostream* out) { *out << testCase.name; }

class ConsentFormTurnTest : public GDPRManagerTest, public ::testing::WithParamInterface<FormCase> {
protected:
    // The saved bucket text while the form is open, compared with the text after the answer.
    std::string m_savedBucket;
};

TEST_P(ConsentFormTurnTest, StoresTheAnswerAndEndsItsTurnOfTheQueue) {
    const FormCase& testCase = GetParam();
    // The outcomes are set before Boot, so they are in place whenever the manager updates its
    // information and loads the form.
    ConsentInformation::SetConsentRequired(testCase.required);
    ConsentInformation::SetUpdateError(testCase.updateError);
    ConsentForm::SetLoadError(testCase.loadError);
    Boot("GB", REAL_ID);
    StartQueue();

    // The form should be on screen only in rows that go on to answer it or make it fail. The other
    // rows must finish the queue without it.
    ASSERT_EQ(ConsentForm::IsShowing(), testCase.answer || testCase.dismissalError);
    if (ConsentForm::IsShowing()) {
        // Asking counts as answered; a consent comes only with the form's answer.
        EXPECT_TRUE(m_manager.HasAnsweredGDPR());
        EXPECT_FALSE(m_manager.HasGivenConsent());
        EXPECT_FALSE(m_queueDone);
        m_savedBucket = engine::PlayerPrefs::GetString(BucketGDPR::BUCKET_KEY);
        // Moves the clock on, so the time of the answer differs from the time of asking and shows
        // which of the two was stored.
        Advance(1000);
        if (testCase.answer) ConsentForm::AnswerShownForm(*testCase.answer);
        if (testCase.dismissalError) ConsentForm::FailShownForm(*testCase.dismissalError);
        // The dismissal is handled in the next frame, not inside the calls above.
        RunFrames(1);
    }
    EXPECT_TRUE(m_queueDone);
    EXPECT_EQ(StoredAnswer(), testCase.storedAnswer);
    EXPECT_EQ(m_popupEvents, testCase.popupEvents);
    // The record that an answer should produce, stamped with the later time. Rows without an
    // answer look for a refusal at that time and must not find it.
    const ConsentRecord given{std::string(GDPRManager::VERSION), testCase.storedAnswer.value_or(false), T0 + 1000};
    // Searched for in the whole list, because the device consent record goes to the same server.
    const bool handedOver = std::ranges::find(m_server->m_records, given) != m_server->m_records.end();
    // A form that fails on dismissal leaves a refusal stored but hands nothing to the servers.
    EXPECT_EQ(handedOver, testCase.answer.has_value());
    if (testCase.answer) {
        EXPECT_EQ(BucketGDPR::GetTimeAgreed(GDPRManager::VERSION, 0), T0 + 1000);
        EXPECT_NE(engine::PlayerPrefs::GetString(BucketGDPR::BUCKET_KEY), m_savedBucket);  // saved at once
    }
}

const FormError FAILURE{2, "Internal error"};

// The string "0000000001" gives consent, while "1" alone and ten zeros do not. When the update or
// the load fails, nothing is stored and no pop-up event is sent, just as when consent is not
// required. When the dismissal fails, the form has been opened, so the "open" event and the
// refusal stored on asking both remain.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ConsentFormTurnTest,
    ::testing::Values(
        FormCase{"ConsentInTheLastPurpose", true, {}, {}, "0000000001", {}, true, {"open", "close", "Agree"}},
        FormCase{"ASingleDigitIsNoConsent", true, {}, {}, "1", {}, false, {"open", "close", "No Thanks"}},
        FormCase{"NoPurposeConsented", true, {}, {}, "0000000000", {}, false, {"open", "close", "No Thanks"}},
        FormCase{"NotRequired", false, {}, {}, {}, {}, {}, {}},
        FormCase{"UpdateFails", true, FAILURE, {}, {}, {}, {}, {}},
        FormCase{"LoadFails", true, {}, FAILURE, {}, {}, {}, {}},
        FormCase{"DismissalFails", true, {}, {}, {}, FAILURE, false, {"open"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GDPRManagerTest, TheDismissalIsHandledOnTheMainThreadInTheNextFrame) {
    ConsentInformation::SetConsentRequired(true);
    Boot("GB", REAL_ID);
    StartQueue();
    ASSERT_TRUE(ConsentForm::IsShowing());

    // Answers from another thread, as the form may do. The join makes sure the callback has
    // returned, so the checks that follow prove the work was put off and do not merely run ahead
    // of it.
    std::thread player([] { ConsentForm::AnswerShownForm("1111111111"); });
    player.join();
    // The form called back on its own thread: nothing has been read or stored yet.
    EXPECT_FALSE(m_manager.HasGivenConsent());
    EXPECT_FALSE(m_queueDone);

    // The main thread's next frame picks up the dismissal, reads the consent string, stores the
    // answer and ends the queue's turn.
    RunFrames(1);
    EXPECT_TRUE(m_manager.HasGivenConsent());
    EXPECT_TRUE(m_queueDone);
    EXPECT_TRUE(Logged("OnFormDismissed()"));
    EXPECT_EQ(m_manager.GetConsentCTString(), "1111111111");
}

// Pairs a region with whether the ad-preferences button should be offered there.
class AdPreferencesTest : public GDPRManagerTest,
                          public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(AdPreferencesTest, ShowTheFormLoadedAtStartUpOnlyInConsentCountries) {
    const auto [region, offered] = GetParam();
    Boot(region, REAL_ID);
    StartQueue();  // consent is not required: the form is kept for later
    ASSERT_FALSE(ConsentForm::IsShowing());
    EXPECT_EQ(m_manager.GetAdPreferencesButtonText(), offered ? "Ad Preferences" : "");

    m_manager.OnAdPreferencesButtonClicked();
    EXPECT_EQ(ConsentForm::IsShowing(), offered);
    // Where the button is not offered, a click on it must neither show the form nor report a
    // pop-up.
    EXPECT_EQ(m_popupEvents, offered ? std::vector<std::string>{"open"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Regions, AdPreferencesTest, ::testing::Values(std::tuple{"GB", true}, std::tuple{"US", false}),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

// Starts from an agreement dated T0, so both the answer and the time have to change. A refusal is
// still an answer, which is why HasAnsweredGDPR stays true.
TEST_F(GDPRManagerTest, RevokingStoresARefusalWithTimeZeroAndSavesAtOnce) {
    BucketGDPR::SetAgreed(GDPRManager::VERSION, true);
    BucketGDPR::SetTimeAgreed(GDPRManager::VERSION, T0);
    m_manager.RevokeConsent(std::string(GDPRManager::VERSION));
    EXPECT_TRUE(m_manager.HasAnsweredGDPR());
    EXPECT_FALSE(m_manager.HasGivenConsent());
    // The default is -1, so reading 0 proves that a zero time was written and not just left out.
    EXPECT_EQ(BucketGDPR::GetTimeAgreed(GDPRManager::VERSION, -1), 0);
    // The key is there without the test asking for a save, so revoking has written the bucket
    // itself.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(BucketGDPR::BUCKET_KEY));
}

TEST_F(GDPRManagerTest, TheLinksOpenTheSettingsAddressesAndAnEmptyOneOpensNothing) {
    Boot("GB", REAL_ID);
    m_manager.OnPrivacyButtonClicked();
    m_manager.OnTermsAndConditionsButtonClicked();
    const auto& gdpr = CoreSettings().UserConsentForms().GDPR();
    EXPECT_EQ(m_urlsOpened.Urls(),
              (std::vector<std::string>{gdpr.PrivacyPolicyLink(), gdpr.TermsAndConditionsLink()}));

    // The settings are changed on copies: the emptied links go into the forms, and the forms go
    // back into the settings. Leaving out either step would keep the old links in use.
    ZRGameSettings::UserConsentForms forms = CoreSettings().UserConsentForms();
    ZRGameSettings::GDPR emptyLinks = forms.GDPR();
    emptyLinks.SetPrivacyPolicyLink("");
    emptyLinks.SetTermsAndConditionsLink("");
    forms.SetGDPR(emptyLinks);
    CoreSettings().SetUserConsentForms(forms);
    m_manager.OnPrivacyButtonClicked();
    m_manager.OnTermsAndConditionsButtonClicked();
    // Still the two addresses opened before the links were emptied.
    EXPECT_EQ(m_urlsOpened.Urls().size(), 2u);
    EXPECT_TRUE(Logged("Terms and Conditions link = "));
}

}  // namespace
}  // namespace ZRGDPR::GDPR
