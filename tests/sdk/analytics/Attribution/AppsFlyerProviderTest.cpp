// The attribution provider through its states: what it asks the SDK and in which order, what it
// drops before the SDK has started, the customer user id, and cross-promotion clicks, which
// complete on the SDK's answer or a time-out.

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sdk/analytics/Attribution/AppsFlyerCrossPromoManager.h"
#include "sdk/analytics/Attribution/AppsFlyerEventsListener.h"
#include "sdk/analytics/Attribution/AttributionManager.h"
#include "sdk/analytics/Attribution/CrossPromoAttributionInfo.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/core/Events/CoreEvents.h"
#include "tests/sdk/analytics/Attribution/AttributionFixture.h"

namespace ZRAttribution::Attribution {
namespace {

using nlohmann::json;
using vendors::attribution::AttributionSdk;

// Two array members without the enclosing brackets: SetAttributionEvents puts the text between "["
// and "]" itself, so brackets here would nest the array.
constexpr const char* LEVEL_EVENTS =
    R"({"eventName": "af_level_achieved", "enabled": true}, {"eventName": "custom", "enabled": true})";

class AppsFlyerProviderTest : public zrtest::AttributionFixture {
protected:
    // Reads the whole record file again on each call, one JSON document a line, so the calls come
    // back in the order they were written. A file that does not exist gives an empty vector; a
    // line that is not JSON makes json::parse throw and fails the test. The path has to match the
    // one given to SetRecordFile.
    [[nodiscard]] std::vector<json> RecordedCalls() const {
        std::vector<json> calls;
        std::ifstream in(m_folder.Path() / "attribution.jsonl");
        for (std::string line; std::getline(in, line);) calls.push_back(json::parse(line));
        return calls;
    }
};

TEST_F(AppsFlyerProviderTest, InitialisationAsksTheSdkInOrderAndTheStartWaitsForTheQueue) {
    // Has to come before StartProvider, since the calls to be compared are made while the provider
    // initialises.
    AttributionSdk::SetRecordFile(m_folder.Path() / "attribution.jsonl");
    StartProvider(Until::INITIALISED);
    std::vector<std::string> calls;
    for (const json& call : RecordedCalls()) calls.push_back(call["call"]);
    // Comparing whole vectors checks the order and also that nothing else was asked, so a further
    // SDK call during initialisation has to be added here.
    EXPECT_EQ(calls, (std::vector<std::string>{"SetIsDebug", "InitSDK", "EnableTCFDataCollection", "SetCustomerUserId"}));
    EXPECT_NE(AppsFlyerEventsListener::Instance(), nullptr);
    EXPECT_EQ(m_provider->CrossPromoManager(), nullptr);

    // The event StartProvider raises for START_CALLED, raised by hand here so that the state
    // before it and the state before the SDK's answer can both be looked at.
    ZRCore::Loading::LoadingManager::OnLoadingStarted().Invoke();
    EXPECT_EQ(AttributionSdk::Calls("StartSDK").size(), 1u);
    EXPECT_NE(m_provider->CrossPromoManager(), nullptr);
    EXPECT_EQ(m_provider->EventsManager(), nullptr) << "started only once the SDK answers";
    EXPECT_EQ(m_analytics->Named("game_appsflyer_start_called").size(), 1u);
    // The SDK's answer arrives with the frames, not inside the call that asks for the start; until
    // then there is no events manager.
    RunFrames(2);
    ASSERT_NE(m_provider->EventsManager(), nullptr);

    // A later request-response changes nothing.
    const AppsFlyerEventsManager* events = m_provider->EventsManager();
    // Raises the event directly, as a second answer would. The same pointer afterwards shows that
    // the manager was not built anew, and the log count that the start was handled once.
    AppsFlyerEventsListener::OnAppsFlyerStartedEvent().Invoke({200, "OK"});
    EXPECT_EQ(m_provider->EventsManager(), events);
    EXPECT_EQ(m_sdkLog.Count("AppsFlyer - SDK Started"), 1);
    // The key is a credential: it is in no record and no log line.
    for (const json& call : RecordedCalls()) EXPECT_EQ(call.dump().find(DEV_KEY), std::string::npos) << call;
    EXPECT_FALSE(m_sdkLog.Contains(DEV_KEY));
}

TEST_F(AppsFlyerProviderTest, WithoutADevelopmentKeyTheSdkIsNeverAskedAndThatIsLoggedOnce) {
    // SetUp has put a key in place, so it has to be taken away before StartProvider, where InitSDK
    // would be asked.
    AppsFlyerProvider::SetDevKey(std::nullopt);
    StartProvider(Until::STARTED);
    EXPECT_TRUE(AttributionSdk::Calls("InitSDK").empty());
    EXPECT_TRUE(AttributionSdk::Calls("StartSDK").empty());
    // STARTED takes the provider through both initialisation and the loading event. One line, not
    // two, shows that the second step does not repeat the message.
    EXPECT_EQ(m_sdkLog.Count("no development key"), 1);
    EXPECT_EQ(m_provider->EventsManager(), nullptr);
}

TEST_F(AppsFlyerProviderTest, TheCustomerUserIdNamesTheDeviceAndTheInstallAndIsSetAgainForAPlayer) {
    StartProvider(Until::INITIALISED);
    const auto ids = AttributionSdk::Calls("SetCustomerUserId");
    ASSERT_EQ(ids.size(), 1u);
    const std::string id = ids.front()["id"];
    // The id is itself a JSON text. Compact JSON would have no line break, so finding one tells
    // the two forms apart.
    EXPECT_NE(id.find('\n'), std::string::npos) << "the indented form: " << id;
    const json table = json::parse(id);
    std::vector<std::string> keys;
    // nlohmann::json iterates an object in sorted key order, so the expected list is alphabetical
    // and says nothing about the order in the text.
    for (const auto& [key, value] : table.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"app_install_id", "vendorID"})) << "no player, no player id";
    EXPECT_TRUE(m_sdkLog.Contains("SetCustomerUserID() id: "));

    ZRCore::Events::CoreEvents::SendPlayerCreated();
    ZRCore::Events::CoreEvents::SendPlayerUpdated();
    // One call from initialisation and one for each of the two player events.
    EXPECT_EQ(AttributionSdk::Calls("SetCustomerUserId").size(), 3u);
}

TEST_F(AppsFlyerProviderTest, EventsAndPausesBeforeTheSdkHasStartedAreDropped) {
    SetAttributionEvents(LEVEL_EVENTS);
    AttributionManager manager;
    manager.SendEvent("custom", {}, 0);  // no provider yet
    // The start has been asked for but no frame has run, so the answer is still outstanding and
    // the calls below meet a provider without an events manager.
    StartProvider(Until::START_CALLED);
    m_provider->SendLevelAchievedEvent(3, std::nullopt);
    m_provider->SendEvent("custom", {{"k", "v"}}, 0);
    m_provider->DoOnApplicationPause(true);
    EXPECT_TRUE(SentNames().empty());

    RunFrames(2);
    m_provider->SendLevelAchievedEvent(3, 1.5f);
    m_provider->SendEvent("custom", {{"k", "v"}}, 0);
    // Two names, not four: what was dropped before the start was not queued and sent later.
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"af_level_achieved", "custom"}));
    // Numbers travel as text: level 3 becomes "3", and the score 1.5 is written with eight
    // decimals. The earlier call had no score and was dropped, so the front entry is the one with
    // 1.5.
    EXPECT_EQ(AttributionSdk::Calls("SendEvent").front()["values"],
              (json{{"af_level", "3"}, {"af_score", "1.50000000"}}));
}

TEST_F(AppsFlyerProviderTest, ConversionDataAndDeepLinksAreOnlyLogged) {
    // Both answers are prepared before the start because they are delivered while StartProvider
    // runs.
    AttributionSdk::SetConversionData(R"({"af_status": "Organic"})");
    AttributionSdk::SetDeepLink(vendors::attribution::DeepLinkStatus::NOT_FOUND);
    StartProvider(Until::STARTED);
    EXPECT_TRUE(m_sdkLog.Contains(R"(OnConversionDataSuccess data: {"af_status": "Organic"})"));
    EXPECT_TRUE(m_sdkLog.Contains("OnDeepLinkReceived status: NOT_FOUND"));
    std::vector<std::string> tags;
    for (const json& call : AttributionSdk::Calls("Log")) tags.push_back(call["tag"]);
    // The order matters here too: the conversion data is logged before the deep link.
    EXPECT_EQ(tags, (std::vector<std::string>{"onConversionDataSuccess", "onDeepLinkReceived"}));
    EXPECT_TRUE(SentNames().empty());
    EXPECT_TRUE(m_analytics->Named("af_conversion_data").empty());
}

// ---- Cross-promotion clicks ----------------------------------------------------------------------

struct ClickCase {
    // Becomes the suffix of the test name, so googletest allows only letters, digits and
    // underscores in it.
    const char* name;
    // Separate from storeLink because an answer without a link is not the same as no answer: the
    // first fails the click at once, the second only at the time-out.
    bool storeLinkAnswers;
    std::optional<std::string> storeLink;
    float waitSeconds;  // after the click, before the answer is looked at
    // Empty means that the callback must not have run yet; false means that it ran and reported
    // failure.
    std::optional<bool> success;
    std::optional<std::string> link;
};

// Without this overload googletest would print the row as raw bytes. It is found through the
// argument's namespace, so it has to stay beside ClickCase.
void PrintTo(const ClickCase& row, std::ostream* out) { *out << row.name; }

class CrossPromoClickTest : public AppsFlyerProviderTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(CrossPromoClickTest, AClickCompletesOnTheStoreLinkAnswerOrItsTimeOut) {
    const ClickCase& row = GetParam();
    AttributionSdk::SetStoreLinkAnswers(row.storeLinkAnswers);
    AttributionSdk::SetStoreLink(row.storeLink);
    StartProvider(Until::STARTED);
    const CrossPromoAttributionInfo info("com.other.game", "promo");
    // Both start empty, so a callback that has not run can be told from one that ran with false or
    // without a link.
    std::optional<bool> success;
    std::optional<std::string> link;
    m_provider->AttributeCrossPromoClick(&info, [&](bool ok, const std::optional<std::string>& answer) {
        success = ok;
        link = answer;
    });
    // Tests whether the optional is empty, not the value in it: an immediate answer of false would
    // fail here as well.
    EXPECT_FALSE(success) << "never before the SDK answers";
    ASSERT_EQ(AttributionSdk::Calls("AttributeAndOpenStore").size(), 1u);
    EXPECT_EQ(AttributionSdk::Calls("AttributeAndOpenStore").front()["appId"], "com.other.game");

    RunFor(row.waitSeconds);
    // Two empty optionals compare equal, which is how the NoAnswerYet row passes.
    EXPECT_EQ(success, row.success);
    EXPECT_EQ(link, row.link);
}

// The last two rows stand on either side of the time-out, one second before and half a second
// after. They are computed from the constant, so they move with it, but it has to stay above one
// second for the earlier row to wait at all.
INSTANTIATE_TEST_SUITE_P(
    Answers, CrossPromoClickTest,
    testing::Values(ClickCase{"TheStoreLink", true, "https://store.example/other", 0.5f, true, "https://store.example/other"},
                    ClickCase{"NoLink", true, std::nullopt, 0.5f, false, std::nullopt},
                    ClickCase{"NoAnswerYet", false, std::nullopt,
                              AppsFlyerCrossPromoManager::CLICK_ANSWER_TIMEOUT_SECONDS - 1.0f, std::nullopt,
                              std::nullopt},
                    ClickCase{"NoAnswerInTime", false, std::nullopt,
                              AppsFlyerCrossPromoManager::CLICK_ANSWER_TIMEOUT_SECONDS + 0.5f, false, std::nullopt}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(AppsFlyerProviderTest, AClickBeforeTheStartAnswersAtOnceAndANewClickEndsAPendingOne) {
    std::vector<std::string> answers;
    // Makes a callback that writes one line tagged with its click: "first", false and no link give
    // "first false null". All of them write to the same vector, so its order is the order of the
    // answers.
    const auto record = [&answers](const char* click) {
        return [&answers, click](bool ok, const std::optional<std::string>& link) {
            answers.push_back(std::string(click) + (ok ? " true " : " false ") + link.value_or("null"));
        };
    };
    AttributionManager manager;
    manager.AttributeCrossPromoClick(nullptr, record("no provider"));
    StartProvider(Until::INITIALISED);
    const CrossPromoAttributionInfo info("com.other.game", "promo");
    // Before the loading event there is no cross-promotion manager, so the callback gets false
    // inside this call and the SDK is not asked.
    m_provider->AttributeCrossPromoClick(&info, record("early"));
    m_provider->AttributeCrossPromoImpression(&info);
    EXPECT_TRUE(AttributionSdk::Calls("AttributeAndOpenStore").empty());
    EXPECT_TRUE(AttributionSdk::Calls("RecordCrossPromoteImpression").empty());

    // Keeps the SDK silent, so that "first" is still pending when the next click arrives.
    AttributionSdk::SetStoreLinkAnswers(false);
    ZRCore::Loading::LoadingManager::OnLoadingStarted().Invoke();
    m_provider->AttributeCrossPromoClick(&info, record("first"));
    // Ends the pending click with false before answering its own, hence "first" ahead of "null
    // record" in the list. Without a record there is nothing to ask the SDK, so
    // AttributeAndOpenStore stays at one call.
    m_provider->AttributeCrossPromoClick(nullptr, record("null record"));
    m_provider->AttributeCrossPromoImpression(&info);
    EXPECT_EQ(answers, (std::vector<std::string>{"no provider false null", "early false null", "first false null",
                                                 "null record false null"}));
    EXPECT_EQ(AttributionSdk::Calls("AttributeAndOpenStore").size(), 1u);
    EXPECT_EQ(AttributionSdk::Calls("RecordCrossPromoteImpression").size(), 1u);
    // Runs past the time-out of "first". Had its wait outlived the replacement, a fifth answer
    // would appear.
    RunFor(AppsFlyerCrossPromoManager::CLICK_ANSWER_TIMEOUT_SECONDS + 1.0f);
    EXPECT_EQ(answers.size(), 4u) << "a completed click is answered once";
}

}  // namespace
}  // namespace ZRAttribution::Attribution
