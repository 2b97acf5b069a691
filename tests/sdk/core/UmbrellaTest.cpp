/*
 * Tests the facade that gives access to the SDK's parts: which publication wins, what guarded
 * calls answer while their service is absent, and how calls reach a service that is present. Two
 * tables drive much of it, one pairing a publication with the property it fills, the other pairing
 * an operation with a check of its neutral answer. Later tests publish real components on game
 * objects. The facade is static state shared by the whole process, so a part must be published
 * before it is dereferenced, and earlier publications influence later ones.
 */
#include "sdk/core/Umbrella.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/ServerInterface.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "sdk/core/Umbrella/AttributionAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/FirebaseAccess.h"
#include "sdk/core/Umbrella/GDPRAccess.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/core/Umbrella/PushNotificationsAccess.h"
#include "sdk/core/Umbrella/RatingAccess.h"
#include "sdk/core/Umbrella/VornaGameSettingsAccess.h"
#include "sdk/economy/Bank/LocalBank.h"
#include "sdk/settings/VornaGameSettings.h"
#include "tests/sdk/ads/AdsStack.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PublishedCoreSettings.h"

namespace {

using ZRCore::Umbrella;

using Bank = ZRGameCore::Bank::LocalBank;

// A main server component with answers of its own, none among them.
class AnsweringServer : public ZRCore::ServerInterface {
public:
    [[nodiscard]] ZRCore::IServer* GetServer() override { return nullptr; }
    [[nodiscard]] std::string GetBackendName() const override { return "Backend"; }
    // No value here differs from the empty string that the core part answers without a server, so
    // a test can tell a passed-through answer from the fallback.
    [[nodiscard]] std::optional<std::string> GetPlayerID() const override { return std::nullopt; }
    [[nodiscard]] std::optional<std::string> GetGameSegmentId() const override { return "segment_b"; }
    [[nodiscard]] bool HasPlayer() const override { return true; }
    [[nodiscard]] std::string GetGameSegmentedSessionId() const override { return "segment_b_session"; }
    void RegisterBuckets(ZRCore::SaveData::SaveDataManager&) override {}
};

// The main server is the last argument; the other services stay null, so core calls that need them
// give their neutral answers.
void PublishCore(ZRCore::ServerInterface* mainServer) {
    Umbrella::InitialiseCoreUmbrella(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, mainServer);
}

// One publication of each part, every service absent, with the facade property it fills.
struct Part {
    const char* name;
    std::function<void()> publish;
    // Returns an untyped pointer so that parts of unrelated types fit one table; the tests compare
    // it with null or with an earlier address and never dereference it.
    std::function<const void*()> published;
    // False for a part that is replaced by a new one on each publication, which in the table is
    // Firebase alone.
    bool keepsFirst = true;
};

// Built on the first call and then shared by the tests of the process. The lambdas capture
// nothing, so a row holds no object of the test that happened to build the table, and the facade
// is read when a row runs, not when it is made.
const std::vector<Part>& EveryPart() {
    static const std::vector<Part> parts = {
        {"Core", [] { PublishCore(nullptr); }, [] { return Umbrella::Core(); }},
        {"Analytics", [] { Umbrella::InitialiseAnalyticsUmbrella(nullptr, nullptr); },
         [] { return Umbrella::Analytics(); }},
        {"Attribution", [] { Umbrella::InitialiseAttributionUmbrella(nullptr); },
         [] { return Umbrella::Attribution(); }},
        {"GDPR", [] { Umbrella::InitialiseGDPRUmbrella(nullptr); }, [] { return Umbrella::GDPR(); }},
        {"GameSettings", [] { Umbrella::InitialiseGameSettingsUmbrella(nullptr); },
         [] { return Umbrella::GameSettings(); }},
        {"Firebase", [] { Umbrella::InitialiseFirebaseServer(nullptr); }, [] { return Umbrella::Firebase(); }, false},
        {"VornaMarket", [] { Umbrella::InitialiseMarketUmbrella(nullptr); }, [] { return Umbrella::VornaMarket(); }},
        {"GameCore", [] { Umbrella::InitialiseGameCoreUmbrella(nullptr, nullptr); },
         [] { return Umbrella::GameCore(); }},
        {"Localisation", [] { Umbrella::InitialiseLocalisationUmbrella(nullptr); },
         [] { return Umbrella::Localisation(); }},
        {"VornaGameSettings", [] { Umbrella::InitialiseVornaGameSettingsUmbrella(nullptr); },
         [] { return Umbrella::VornaGameSettings(); }},
        {"PushNotifications", [] { Umbrella::InitialisePushNotificationsUmbrella(nullptr); },
         [] { return Umbrella::PushNotifications(); }},
        {"Ads", [] { Umbrella::InitialiseAdsUmbrella(nullptr); }, [] { return Umbrella::Ads(); }},
        {"Rating", [] { Umbrella::InitialiseRatingUmbrella(nullptr); }, [] { return Umbrella::Rating(); }},
        {"Audio", [] { Umbrella::InitialiseAudioUmbrella(nullptr); }, [] { return Umbrella::Audio(); }},
        {"Haptics", [] { Umbrella::InitialiseHapticsUmbrella(nullptr); }, [] { return Umbrella::Haptics(); }},
    };
    return parts;
}

// Needed before the neutral answers are checked, because those rows dereference the parts without
// testing them for null.
void PublishEveryPart() {
    for (const Part& part : EveryPart()) part.publish();
}

// The facade keeps the first service of each part for the process; these tests publish over
// services of their own, so each withdraws what it published for the next.
class UmbrellaTest : public ::testing::Test {
protected:
    void TearDown() override { Umbrella::Withdraw(); }
};

TEST_F(UmbrellaTest, EachPartIsNullUntilItsOwnPublication) {
    for (const Part& part : EveryPart()) {
        SCOPED_TRACE(part.name);
        // Earlier rows have been published by now, so this also fails if one of them filled the
        // property of a later row.
        EXPECT_EQ(part.published(), nullptr);
        part.publish();
        EXPECT_NE(part.published(), nullptr);
    }
}

TEST_F(UmbrellaTest, ASecondPublicationKeepsThePartOfTheFirst) {
    for (const Part& part : EveryPart()) {
        if (!part.keepsFirst) continue;  // tested on its own below
        SCOPED_TRACE(part.name);
        // Both publications pass null, so this compares the identity of the part alone. Which
        // service survives a second call is checked with the banks below.
        part.publish();
        const void* first = part.published();
        part.publish();
        EXPECT_EQ(part.published(), first);
    }
}

TEST_F(UmbrellaTest, TheFirstBankHandedInStays) {
    Bank first;
    Bank second;
    Umbrella::InitialiseGameCoreUmbrella(nullptr, &first);
    Umbrella::InitialiseGameCoreUmbrella(nullptr, &second);

    // The part was made with the first bank, and the second call neither replaces that part nor
    // swaps the bank inside it.
    EXPECT_EQ(Umbrella::GameCore()->Bank()->BaseBank(), &first);
}

TEST_F(UmbrellaTest, TheLoadingManagerIsStoredOnEveryCall) {
    ZRCore::Loading::LoadingManager first;
    ZRCore::Loading::LoadingManager second;

    EXPECT_EQ(Umbrella::Loading(), nullptr);
    Umbrella::InitialiseLoading(&first);
    EXPECT_EQ(Umbrella::Loading(), &first);
    Umbrella::InitialiseLoading(&second);
    EXPECT_EQ(Umbrella::Loading(), &second);
    // Null is stored like another value rather than ignored, so this call is the way to clear the
    // loading manager.
    Umbrella::InitialiseLoading(nullptr);
    EXPECT_EQ(Umbrella::Loading(), nullptr);
}

TEST_F(UmbrellaTest, EveryRemoteConfigurationPublicationMakesANewPartWithItsOwnServerPart) {
    Umbrella::InitialiseFirebaseServer(nullptr);
    Umbrella::FirebaseAccess* first = Umbrella::Firebase();
    // Removing the server part from the first object makes the last check meaningful: a server
    // part found after the second publication cannot be one carried over from the first.
    first->SetServer(nullptr);

    Umbrella::InitialiseFirebaseServer(nullptr);

    EXPECT_NE(Umbrella::Firebase(), first);
    EXPECT_NE(Umbrella::Firebase()->Server(), nullptr);
}

// Each guarded operation with its service absent, and whether it gave the neutral answer.
struct NeutralAnswer {
    const char* operation;
    // True means neutral. Operations that return nothing have no answer to compare, so their rows
    // return true once the calls have come back.
    std::function<bool()> isNeutral;
};

// T is the callback's signature, for example void(VideoResult). Callers name it explicitly because
// it cannot be deduced from a lambda. The generic lambda accepts whatever arguments that signature
// passes and records just that a call happened.
template <typename T>
bool CallsBack(const std::function<void(std::function<T>)>& operation) {
    // A local captured by reference, so the operation must not keep the callback beyond its own
    // run. A call made later would not be counted either.
    bool called = false;
    operation([&called](auto...) { called = true; });
    return called;
}

const std::vector<NeutralAnswer>& NeutralAnswers() {
    using VideoResult = ZRAds::Ads::AdsManager::VideoResult;
    // Neutral does not always mean false or empty: the terms button stays enabled, connection-free
    // Firebase getters hand back the caller's default, and an optional may be expected empty or
    // holding an empty string. GetPlayerID compared with "" would fail on no value, while the
    // negated DeviceGetRegion demands no value. The default 5'000'000'000 for GetLong lies above
    // the 32-bit limit of 2'147'483'647, so a narrowed value would show.
    static const std::vector<NeutralAnswer> answers = {
        {"Ads.CanShowInterstitialAd", [] { return !Umbrella::Ads()->CanShowInterstitialAd("level_end"); }},
        {"Ads.ShowInterstitialAd",
         [] {
             // Neutral is silence here: without an ads manager the finished callback is not called
             // during the request, so a caller must not rely on it to continue.
             return !CallsBack<void()>(
                 [](auto finished) { Umbrella::Ads()->ShowInterstitialAd("level_end", std::move(finished)); });
         }},
        {"Ads.ShowRewardAd",
         [] {
             return !CallsBack<void(VideoResult)>(
                 [](auto finished) { Umbrella::Ads()->ShowRewardAd("double_earnings", std::move(finished)); });
         }},
        {"Ads.ShowNativeAd",
         [] {
             int view = 0;
             return !CallsBack<void()>(
                 [&view](auto completed) { Umbrella::Ads()->ShowNativeAd("shop", &view, std::move(completed)); });
         }},
        {"Ads.banner commands",
         [] {
             Umbrella::Ads()->SetBannerAdsEnabled(true);
             Umbrella::Ads()->SetBannerSizeToRegular();
             Umbrella::Ads()->SetBannerSizeToRectangular();
             Umbrella::Ads()->SetBannerBackgroundColor(engine::Color::black());
             return true;
         }},
        {"Ads.GetBannerAdsEnabled", [] { return !Umbrella::Ads()->GetBannerAdsEnabled(); }},
        {"Ads.GetBannersHeight", [] { return Umbrella::Ads()->GetBannersHeight() == 0.0f; }},
        {"Ads.IsAdShowing", [] { return !Umbrella::Ads()->IsAdShowing(); }},
        {"Ads.GetProvidersWaterfallStatus",
         [] {
             // The optional must hold a value, an object with no entries; an empty optional would
             // fail the row.
             const auto status = Umbrella::Ads()->GetProvidersWaterfallStatus();
             return status && status->Count() == 0;
         }},

        {"Attribution.events",
         [] {
             Umbrella::Attribution()->SendLevelAchievedEvent(3, 120.0f);
             Umbrella::Attribution()->SendEvent("level_3", {{"score", "120"}}, 1);
             Umbrella::Attribution()->AttributeCrossPromoImpression(nullptr);
             return true;
         }},
        {"Attribution.AttributeCrossPromoClick",
         [] {
             // Unlike the ad requests, a click without its service is answered, once and as a
             // failure without a link. Collecting the calls in a vector checks the number of
             // answers as well as their content.
             std::vector<std::pair<bool, std::optional<std::string>>> calls;
             Umbrella::Attribution()->AttributeCrossPromoClick(
                 nullptr,
                 [&calls](bool success, const std::optional<std::string>& link) { calls.emplace_back(success, link); });
             // A null callback has to be tolerated, and it must add nothing to the list: one
             // entry, false with no link, remains.
             Umbrella::Attribution()->AttributeCrossPromoClick(nullptr, nullptr);
             return calls == std::vector<std::pair<bool, std::optional<std::string>>>{{false, std::nullopt}};
         }},

        {"Core.SaveBucketData",
         [] {
             Umbrella::Core()->SaveBucketData();
             return true;
         }},
        {"Core.DeviceGetLanguageCode", [] { return !Umbrella::Core()->DeviceGetLanguageCode(); }},
        {"Core.DeviceGetRegion", [] { return !Umbrella::Core()->DeviceGetRegion(); }},
        {"Core.GetAppStoreLocation", [] { return !Umbrella::Core()->GetAppStoreLocation(); }},
        {"Core.GetPlayerID", [] { return Umbrella::Core()->GetPlayerID() == ""; }},
        {"Core.GetBackendName", [] { return Umbrella::Core()->GetBackendName().empty(); }},
        {"Core.GetGameSegmentId", [] { return Umbrella::Core()->GetGameSegmentId() == ""; }},
        {"Core.GetGameSegmentedSessionId", [] { return Umbrella::Core()->GetGameSegmentedSessionId().empty(); }},
        {"Core.HasPlayer", [] { return !Umbrella::Core()->HasPlayer(); }},
        {"Core.GetInstallID", [] { return !Umbrella::Core()->GetInstallID(); }},
        {"Core.ShowPopUpInfo",
         [] {
             // The closed callback stays uncalled because no pop-up opens that could be closed.
             return !CallsBack<void()>(
                 [](auto closed) { Umbrella::Core()->ShowPopUpInfo(std::move(closed), "No connection"); });
         }},
        {"Core.ShowForceUpgradePopup",
         [] {
             Umbrella::Core()->ShowForceUpgradePopup();
             return true;
         }},
        {"Core.GetCoreCanvas", [] { return Umbrella::Core()->GetCoreCanvas() == nullptr; }},
        {"Core.GetGameplayCanvas", [] { return Umbrella::Core()->GetGameplayCanvas() == nullptr; }},
        {"Core.GetMouseButtonDown", [] { return !Umbrella::Core()->GetMouseButtonDown(0); }},
        {"Core.GetMouseButtonUp", [] { return !Umbrella::Core()->GetMouseButtonUp(0); }},
        {"Core.GetMouseButton", [] { return !Umbrella::Core()->GetMouseButton(0); }},
        {"Core.GetMousePosition", [] { return Umbrella::Core()->GetMousePosition(0) == engine::Vector3(0.0f); }},

        {"Firebase.GetBool", [] { return Umbrella::Firebase()->Server()->GetBool("abTest", true); }},
        {"Firebase.GetDouble", [] { return Umbrella::Firebase()->Server()->GetDouble("ratio", 0.25) == 0.25; }},
        {"Firebase.GetLong",
         [] { return Umbrella::Firebase()->Server()->GetLong("cooldown", 5'000'000'000) == 5'000'000'000; }},
        {"Firebase.GetString",
         [] {
             // The default comes back unchanged in both forms: "2.0.6" gives "2.0.6", and no
             // default gives no value rather than an empty string.
             return Umbrella::Firebase()->Server()->GetString("minVersion", "2.0.6") == "2.0.6" &&
                    !Umbrella::Firebase()->Server()->GetString("minVersion", std::nullopt);
         }},
        {"Firebase.Get",
         [] {
             // Covers both ways to ask, by type id and by template argument, and both values of
             // the last flag. Each gives null when there is no server.
             return Umbrella::Firebase()->Server()->Get("CoreSettings", typeid(ZRFirebase::VornaGameSettings), "",
                                                        false) == nullptr &&
                    Umbrella::Firebase()->Server()->Get<ZRFirebase::VornaGameSettings>("VornaGameSettings", "", true) ==
                        nullptr;
         }},

        {"GameCore.ProgressManager queries",
         [] {
             // The part hands out a progress object even though it was published with null, so
             // callers can chain calls without a check; numbers read as 0 and no stage is active.
             auto* progress = Umbrella::GameCore()->ProgressManager();
             return progress->GetCurrentLevel() == 0 && progress->GetCurrentStage() == 0 &&
                    progress->GetLastActiveLevel() == 0 && progress->GetLastActiveStage() == 0 &&
                    !progress->IsStageActive();
         }},
        {"GameCore.CurrentLevel", [] { return Umbrella::GameCoreAccess::CurrentLevel() == 0; }},
        {"GameCore.ProgressManager.CompleteStage",
         [] { return !Umbrella::GameCore()->ProgressManager()->CompleteStage(1, 0, -1, std::nullopt); }},
        {"GameCore.ProgressManager commands",
         [] {
             auto* progress = Umbrella::GameCore()->ProgressManager();
             progress->StartStage(-1, -1, std::nullopt);
             progress->FailStage(0, -1, "l3");
             progress->QuitStage(0, -1, "l3");
             progress->OverrideLevel(4);
             progress->OverrideStage(1);
             progress->OverrideLastActiveLevel(4);
             return true;
         }},
        {"GameCore.Bank.BaseBank", [] { return Umbrella::GameCore()->Bank()->BaseBank() == nullptr; }},

        {"GameSettings.GetCoreSettings", [] { return Umbrella::GameSettings()->GetCoreSettings() == nullptr; }},
        {"GameSettings.HasRemoteSettings", [] { return !Umbrella::GameSettings()->HasRemoteSettings(); }},

        {"GDPR flags",
         [] {
             return !Umbrella::GDPR()->HasGivenConsent() && !Umbrella::GDPR()->HasAnsweredGDPR() &&
                    !Umbrella::GDPR()->DoesGDPRApply();
         }},
        {"GDPR.GetConsentCTString", [] { return !Umbrella::GDPR()->GetConsentCTString(); }},
        {"GDPR button texts",
         [] {
             return Umbrella::GDPR()->GetPrivacyButtonText().empty() &&
                    Umbrella::GDPR()->GetAdPreferencesButtonText().empty();
         }},
        {"GDPR commands",
         [] {
             Umbrella::GDPR()->OnPrivacyButtonClicked();
             Umbrella::GDPR()->OnAdPreferencesButtonClicked();
             Umbrella::GDPR()->OnTermsAndConditionsButtonClicked();
             Umbrella::GDPR()->ShowConsentForm();
             Umbrella::GDPR()->RevokeConsent("1.0");
             return true;
         }},
        {"GDPR.EnableTermsAndConditionsButton", [] { return Umbrella::GDPR()->EnableTermsAndConditionsButton(); }},

        {"VornaGameSettings.GetVornaGameSettings",
         [] { return Umbrella::VornaGameSettings()->GetVornaGameSettings() == nullptr; }},
        {"VornaGameSettings.HasRemoteSettings", [] { return !Umbrella::VornaGameSettings()->HasRemoteSettings(); }},

        {"PushNotifications commands",
         [] {
             Umbrella::PushNotifications()->CreateLocalPushNotification(3'600'000, "Title", "Body", "m1", "");
             Umbrella::PushNotifications()->RequestUserAuthorization();
             return true;
         }},

        {"Rating.TryShowRatingPopUp",
         [] {
             Umbrella::Rating()->TryShowRatingPopUp();
             return true;
         }},
    };
    return answers;
}

TEST_F(UmbrellaTest, GuardedOperationsAnswerNeutrallyWithoutTheirService) {
    // The rows start from a facade whose parts exist but hold no service. Without this step the
    // first row would dereference a null part.
    PublishEveryPart();
    for (const NeutralAnswer& answer : NeutralAnswers()) {
        SCOPED_TRACE(answer.operation);
        // EXPECT rather than ASSERT, so one wrong answer does not hide the rows after it; the
        // trace names the operation that failed.
        EXPECT_TRUE(answer.isNeutral());
    }
}

// Base for the cases whose service has to be a component on a live game object, which needs the
// engine fixture instead of the plain one above.
class UmbrellaEngineTest : public zrtest::EngineTest {
protected:
    template <typename T>
    static T* MakeComponent(const char* name) {
        // The component belongs to its new game object. The returned pointer owns nothing and ends
        // with that object, which the destroyed-server test makes use of.
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
};

// The ads part over the ads manager with the mediation provider over its scripted stand-in.
class UmbrellaAdsTest : public UmbrellaEngineTest {
protected:
    void SetUp() override {
        UmbrellaEngineTest::SetUp();
        // The overrides must be in place before the ads stack is built from these settings. Zero
        // delays and a zero cooldown allow an interstitial straight away, and "open" is the one
        // location listed, so a request for "unlisted" is refused.
        m_settings.Settings().OverrideValues(R"({"ads": {"interstitial": {"startDelay": 0, "startDelayFirst": 0,
            "globalCooldown": 0, "locations": [{"location": "open", "canShow": true}]}}})");
        m_ads.emplace(m_settings.Settings());
        m_ads->Start();
    }

    zrtest::PublishedCoreSettings m_settings;
    // An optional because the stack can be built only after SetUp has changed the settings.
    // Declared after m_settings, it is destroyed before them.
    std::optional<zrtest::AdsStack> m_ads;
};

TEST_F(UmbrellaAdsTest, EachRequestReachesTheAdsManagerAndIsAnsweredOnce) {
    Umbrella::AdsAccess& ads = *Umbrella::Ads();
    ASSERT_TRUE(ads.HasAdsManager());
    EXPECT_TRUE(ads.CanShowInterstitialAd("open"));
    EXPECT_FALSE(ads.CanShowInterstitialAd("unlisted"));

    int interstitials = 0;
    std::vector<ZRAds::Ads::VideoResult> rewards;
    ads.ShowInterstitialAd("open", [&interstitials] { ++interstitials; });
    // The ad counts as showing as soon as the request returns, before a frame has run.
    EXPECT_TRUE(Umbrella::AdsAccess::IsAdShowing());
    // Gives the interstitial time to finish before the reward ad is requested, so the two do not
    // overlap.
    RunFor(1.0f);
    ads.ShowRewardAd("reward_test", [&rewards](ZRAds::Ads::VideoResult result) { rewards.push_back(result); });
    RunFor(1.0f);
    // Counted after both ads have run, so a second callback for the interstitial during the reward
    // ad would show up as 2.
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(rewards, std::vector{ZRAds::Ads::VideoResult::Finished});
    EXPECT_FALSE(Umbrella::AdsAccess::IsAdShowing());

    // With a manager the height is positive; the same call on a part without one answers 0.
    EXPECT_GT(ads.GetBannersHeight(), 0.0f);
    ads.SetBannerAdsEnabled(true);
    EXPECT_TRUE(ads.GetBannerAdsEnabled());
    ads.SetBannerAdsEnabled(false);
    EXPECT_FALSE(ads.GetBannerAdsEnabled());
}

TEST_F(UmbrellaAdsTest, WaterfallStatusListsTheProviderInUseByName) {
    const std::optional<ZRCore::Utils::JsonObject> status = Umbrella::Ads()->GetProvidersWaterfallStatus();
    ASSERT_TRUE(status.has_value());
    // The exact count rules out further entries; the key checked next is the provider's own name
    // constant.
    EXPECT_EQ(status->Count(), 1u);
    EXPECT_TRUE(status->Contains(ZRAds::Ads::AdsProviderIS::PROVIDER_NAME));
}

TEST_F(UmbrellaEngineTest, ASecondAdsManagerLeavesTheFirstInPlace) {
    // Null counts as the first publication. The part made here stays without a manager, so the
    // component offered next is not adopted and the status remains an empty object.
    Umbrella::InitialiseAdsUmbrella(nullptr);
    Umbrella::InitialiseAdsUmbrella(MakeComponent<ZRAds::Ads::AdsManager>("AdsManager"));

    // Still the answer of the part without a manager.
    EXPECT_EQ(Umbrella::Ads()->GetProvidersWaterfallStatus(), ZRCore::Utils::JsonObject{});
}

TEST_F(UmbrellaEngineTest, TheMainServerAnswersPassThroughNoneIncluded) {
    PublishCore(MakeComponent<AnsweringServer>("Server"));
    const Umbrella::CoreAccess& core = *Umbrella::Core();

    // Without a server this answer would be an empty string, so no value proves that the component
    // was asked and its answer left as it was.
    EXPECT_EQ(core.GetPlayerID(), std::nullopt);
    EXPECT_EQ(core.GetBackendName(), "Backend");
    EXPECT_EQ(core.GetGameSegmentId(), "segment_b");
    EXPECT_EQ(core.GetGameSegmentedSessionId(), "segment_b_session");
    EXPECT_TRUE(core.HasPlayer());
}

TEST_F(UmbrellaEngineTest, ADestroyedMainServerCountsAsAbsent) {
    auto* server = MakeComponent<AnsweringServer>("Server");
    PublishCore(server);

    // The object is gone at once while the part still has the pointer it was given. The component
    // would answer "Backend" and true, so the empty name and false below show that it is no longer
    // asked. The local pointer must not be used after this line.
    engine::Object::DestroyImmediate(server->gameObject());

    EXPECT_EQ(Umbrella::Core()->GetBackendName(), "");
    EXPECT_FALSE(Umbrella::Core()->HasPlayer());
}

TEST_F(UmbrellaEngineTest, WithoutANetworkSettingsManagerPlayGoesOnAndAirplaneModeIsTheEnginesReachability) {
    // All services are null here, the network settings manager among them, so the answers come
    // from the part itself and from the engine.
    PublishCore(nullptr);
    Umbrella::CoreAccess& core = *Umbrella::Core();
    struct Case {
        engine::NetworkReachability reachability;
        bool airplaneMode;
    };
    // NotReachable is the one state that counts as airplane mode; carrier data and local network
    // both give false.
    for (const Case c : {Case{engine::NetworkReachability::NotReachable, true},
                         Case{engine::NetworkReachability::ReachableViaCarrierDataNetwork, false},
                         Case{engine::NetworkReachability::ReachableViaLocalAreaNetwork, false}}) {
        SCOPED_TRACE(static_cast<int>(c.reachability));
        engine::Application::SetInternetReachability(c.reachability);
        EXPECT_EQ(core.IsAirplaneMode(), c.airplaneMode);
        bool closed = false;
        // True is expected in all three cases, NotReachable included: a missing connection does
        // not block play without the manager, and the callback is left uncalled.
        EXPECT_TRUE(core.CheckForConnectionToPlay([&closed] { closed = true; }));
        EXPECT_FALSE(closed) << "no pop-up opened, so none closes";
    }
}

}  // namespace
