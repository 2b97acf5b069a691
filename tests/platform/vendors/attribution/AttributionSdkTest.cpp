// The attribution SDK's stand-in: the start's answers some frames after it, the cross-promotion
// store link, listeners that have gone, and a record file that never holds the development key.

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vendors/attribution/AttributionSdk.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace vendors::attribution {
namespace {

class RecordingListener final : public IConversionDataListener, public IUserInviteListener {
public:
    void onConversionDataSuccess(const std::string& data) override { heard.push_back("conversion " + data); }
    void onConversionDataFail(const std::string& error) override { heard.push_back("conversion failed " + error); }
    void onAppOpenAttribution(const std::string& data) override { heard.push_back("app open " + data); }
    void onAppOpenAttributionFailure(const std::string& error) override { heard.push_back("app open failed " + error); }
    void onInviteLinkGenerated(const std::string& link) override { heard.push_back("invite " + link); }
    void onInviteLinkGeneratedFailure(const std::string& error) override { heard.push_back("invite failed " + error); }
    // A missing link is noted as "store none", which keeps an answer without a link apart from no
    // answer at all.
    void onOpenStoreLinkGenerated(const std::optional<std::string>& link) override {
        heard.push_back("store " + link.value_or("none"));
    }
    // Both interfaces write to this one list, so it keeps the order across them.
    std::vector<std::string> heard;
};

class AttributionSdkTest : public zrtest::EngineTest {
protected:
    // The subscriptions' callbacks write to m_notified, which is declared before them and is
    // therefore destroyed after them.
    RecordingListener m_listener;
    std::vector<std::string> m_notified;
    ZRCore::Subscription m_started = AttributionSdk::OnRequestResponse().Subscribe(
        [this](const RequestEventArgs& args) { m_notified.push_back("response " + std::to_string(args.statusCode)); });
    ZRCore::Subscription m_deepLink = AttributionSdk::OnDeepLinkReceived().Subscribe(
        [this](const DeepLinkEventArgs& args) { m_notified.push_back(DeepLinkStatusName(args.status)); });
};

TEST_F(AttributionSdkTest, AStartAnswersAfterItsDelayWithTheResponseTheConversionDataAndTheDeepLink) {
    // A start before initialisation is logged and has no effect later: the proper start below
    // yields just one response.
    AttributionSdk::StartSDK();
    EXPECT_TRUE(m_log.Contains("AttributionSdk: StartSDK before InitSDK is dropped."));
    EXPECT_FALSE(AttributionSdk::IsStarted());

    AttributionSdk::SetAnswerDelayFrames(2);
    AttributionSdk::SetConversionDataFails("no network");
    AttributionSdk::SetDeepLink(DeepLinkStatus::FOUND);
    AttributionSdk::InitSDK("key", "", &m_listener);
    AttributionSdk::StartSDK();
    // With a delay of 2 nothing has arrived after two frames; the answers come on the third.
    RunFrames(2);
    EXPECT_TRUE(m_notified.empty());
    RunFrames(1);
    // The response is announced before the deep link.
    EXPECT_EQ(m_notified, (std::vector<std::string>{"response 200", "FOUND"}));
    EXPECT_EQ(m_listener.heard, (std::vector<std::string>{"conversion failed no network"}));
}

TEST_F(AttributionSdkTest, AClickAnswersWithTheChosenStoreLinkOnlyToAListenerThatIsStillThere) {
    AttributionSdk::SetStoreLink("https://store.example/app");
    AttributionSdk::AttributeAndOpenStore("app", "campaign", {{"pid", "abc"}}, &m_listener);
    // The link is changed before any frame has run, yet the first click still answers with the
    // earlier one: each click keeps the link that was set when it was made.
    AttributionSdk::SetStoreLink(std::nullopt);
    AttributionSdk::AttributeAndOpenStore("app", "campaign", {}, &m_listener);
    RunFrames(2);
    EXPECT_EQ(m_listener.heard, (std::vector<std::string>{"store https://store.example/app", "store none"}));

    AttributionSdk::AttributeAndOpenStore("app", "campaign", {}, &m_listener);
    // The listener is removed after the click but before its answer, which must then be dropped.
    // It implements two interfaces, so the cast names the one it is removed as.
    AttributionSdk::RemoveListener(static_cast<IUserInviteListener*>(&m_listener));
    // With answers switched off, the next click stays silent even though it passes the listener
    // again.
    AttributionSdk::SetStoreLinkAnswers(false);
    AttributionSdk::AttributeAndOpenStore("app", "campaign", {}, &m_listener);
    RunFrames(2);
    EXPECT_EQ(m_listener.heard.size(), 2u);
    // All four clicks are recorded, including the two that got no answer.
    EXPECT_EQ(AttributionSdk::Calls("AttributeAndOpenStore").size(), 4u);
    EXPECT_EQ(AttributionSdk::Calls("AttributeAndOpenStore").front()["parameters"]["pid"], "abc");
}

TEST_F(AttributionSdkTest, TheRecordFileHoldsEveryCallButNeverTheDevelopmentKey) {
    zrtest::TempFolder folder;
    AttributionSdk::SetRecordFile(folder.Path() / "attribution.jsonl");
    AttributionSdk::InitSDK("SecretKey0123456789abc", "", &m_listener);
    AttributionSdk::StartSDK();
    AttributionSdk::SendEvent("af_level_achieved", {{"af_level", "0"}});
    AttributionSdk::LogAdRevenue({"network", MediationNetwork::UNITY, "USD", 0.01}, {{"ad_unit", "banner"}});
    // Recording ends before the file is read back.
    AttributionSdk::SetRecordFile(std::nullopt);

    std::ifstream in(folder.Path() / "attribution.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        // The raw line is searched rather than chosen fields, so the key would be found wherever
        // it had been written.
        EXPECT_EQ(line.find("SecretKey"), std::string::npos) << line;
        lines.push_back(nlohmann::json::parse(line));
    }
    // The checks below index into the list, so a wrong count must stop the test here.
    ASSERT_EQ(lines.size(), 4u);
    // The record only tells whether a key was given, not what it was.
    EXPECT_EQ(lines[0], (nlohmann::json{{"call", "InitSDK"}, {"hasDevKey", true}, {"appId", ""}}));
    EXPECT_EQ(lines[2]["name"], "af_level_achieved");
    EXPECT_EQ(lines[3]["mediationNetwork"], "Unity");
}

}  // namespace
}  // namespace vendors::attribution
