// The header-bidding stand-in: bids or errors as the host chose, after the chosen frames, only to
// requests that still live, and the network data that carry a bid to the mediation SDK.

#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/vendors/headerbidding/HeaderBiddingSdk.h"
#include "tests/support/EngineTest.h"

namespace vendors::headerbidding {
namespace {

class HeaderBiddingSdkTest : public zrtest::EngineTest {
protected:
    // The host's script is the process's: each test starts from the default one.
    void SetUp() override {
        zrtest::EngineTest::SetUp();
        HeaderBiddingSdk::SetBidScript(BidScript{});
    }

    // Sends the request and records its answer.
    void Send(AdRequest& request) {
        request.SetListener([this](const BidResponse& response) { m_bid = response; },
                            [this](const BidError& error) { m_error = error.code; });
        request.LoadAd();
    }

    std::optional<BidResponse> m_bid;
    std::optional<int> m_error;
};

TEST_F(HeaderBiddingSdkTest, ARequestBeforeInitialisationOrOfflineFails) {
    AdRequest request = AdRequest::Interstitial("slot-i");
    Send(request);
    RunFrames(2);
    EXPECT_EQ(m_error, BidError::NOT_INITIALISED);
    HeaderBiddingSdk::Initialise("hb-key");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Send(request);
    RunFrames(2);
    EXPECT_EQ(m_error, BidError::NO_CONNECTION);
    EXPECT_FALSE(m_bid);
}

TEST_F(HeaderBiddingSdkTest, ABidArrivesAfterTheChosenFramesWithTheScriptedPrice) {
    HeaderBiddingSdk::Initialise("hb-key");
    HeaderBiddingSdk::SetBidScript(BidScript{std::nullopt, 3.5, 2});
    AdRequest request = AdRequest::Video(320, 480, "slot-v");
    Send(request);
    RunFrames(2);
    EXPECT_FALSE(m_bid);
    RunFrames(1);
    ASSERT_TRUE(m_bid);
    EXPECT_EQ(m_bid->slotId, "slot-v");
    EXPECT_EQ(m_bid->price, 3.5);
    // The log is the process's: this test's request is its latest.
    const auto loads = HeaderBiddingSdk::Calls("LoadAd");
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.back(),
              (nlohmann::json{
                  {"call", "LoadAd"}, {"format", "video"}, {"width", 320}, {"height", 480}, {"slotId", "slot-v"}}));

    const nlohmann::json data =
        nlohmann::json::parse(HeaderBiddingSdk::MediationNetworkData(AdFormat::Video, "slot-v", *m_bid));
    EXPECT_EQ(data,
              (nlohmann::json{{"format", "video"}, {"slotId", "slot-v"}, {"bidId", m_bid->bidId}, {"price", 3.5}}));
}

TEST_F(HeaderBiddingSdkTest, AScriptedErrorFailsTheRequestAndADroppedRequestHearsNothing) {
    HeaderBiddingSdk::Initialise("hb-key");
    HeaderBiddingSdk::SetBidScript(BidScript{BidError{BidError::NO_BID, "no bid"}, 0.0, 0});
    AdRequest failing = AdRequest::Banner(320, 50, "slot-b");
    Send(failing);
    {
        AdRequest dropped = AdRequest::Banner(320, 50, "slot-b");
        dropped.SetListener([](const BidResponse&) { FAIL() << "a dropped request was answered"; },
                            [](const BidError&) { FAIL() << "a dropped request was answered"; });
        dropped.LoadAd();
    }
    RunFrames(2);
    EXPECT_EQ(m_error, BidError::NO_BID);
}

}  // namespace
}  // namespace vendors::headerbidding
