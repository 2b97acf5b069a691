// The record of a promotion, built from its campaign link: the app id and link parameters read from
// the link, the hashed device id, and the values a caller adds.

#include <map>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/DeviceProfile.h"
#include "sdk/analytics/Attribution/CrossPromoAttributionInfo.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRAttribution::Attribution {
namespace {

using Params = std::map<std::string, std::string>;

class CrossPromoAttributionInfoTest : public zrtest::EngineTest {
protected:
    // Changes the id in a copy of the current profile and applies the copy, so the other values
    // stay as they were. ASSERT_TRUE needs a void function and leaves only this helper, so a
    // failed profile marks the test as failed but the caller goes on.
    static void SetDeviceId(std::string id) {
        engine::DeviceProfile profile = engine::Application::profile();
        profile.m_deviceUniqueIdentifier = std::move(id);
        ASSERT_TRUE(engine::Application::ApplyProfile(profile));
    }
    zrtest::SdkLogCapture m_sdkLog;
};

struct LinkCase {
    const char* name;
    const char* query;
    // The complete expected map, not a selection: a parameter too many fails the row as well.
    Params params;
};

void PrintTo(const LinkCase& row, std::ostream* out) { *out << row.name; }

class CampaignLinkTest : public CrossPromoAttributionInfoTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(CampaignLinkTest, TheLinkGivesTheAppIdAndItsParameters) {
    // With this id no hashed device id is added, which leaves exactly the parameters of the link.
    SetDeviceId("n/a");
    const std::string link =
        "https://" + std::string(CrossPromoAttributionInfo::CAMPAIGN_LINK_DOMAIN) + "/com.other.game" + GetParam().query;
    const auto info = CrossPromoAttributionInfo::GetInfoFromCampaignUrl(link, "campaign-9");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->AppId(), "com.other.game");
    // The campaign is the caller's argument. In the first row the link has c=promo, and that stays
    // a parameter without replacing "campaign-9".
    EXPECT_EQ(info->Campaign(), "campaign-9");
    EXPECT_EQ(info->Params(), GetParam().params);
}

// In the first row "c=promo|x" gives "promo": the bar and what follows it are dropped. The last
// row has no question mark, so the app id has to end with the link itself.
INSTANTIATE_TEST_SUITE_P(
    Links, CampaignLinkTest,
    testing::Values(LinkCase{"AValueStopsAtABar", "?pid=abc&c=promo|x", {{"pid", "abc"}, {"c", "promo"}}},
                    LinkCase{"ALaterValueReplacesAnEarlierOne", "?pid=a&pid=b", {{"pid", "b"}}},
                    LinkCase{"NothingAfterTheEqualsSignIsAnEmptyValue", "?pid=&c=x", {{"pid", ""}, {"c", "x"}}},
                    LinkCase{"NoQuery", "", {}}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// Failure is a null pointer and a log line that holds the whole link; nothing is thrown.
TEST_F(CrossPromoAttributionInfoTest, ALinkWithoutTheServicesDomainGivesNoRecord) {
    EXPECT_EQ(CrossPromoAttributionInfo::GetInfoFromCampaignUrl("https://elsewhere.example/com.other?pid=abc", "c"),
              nullptr);
    EXPECT_TRUE(m_sdkLog.Contains(
        "Failed to create cross promo attribute info from campaign url: https://elsewhere.example/com.other?pid=abc"));
}

TEST_F(CrossPromoAttributionInfoTest, TheDeviceIdIsSentOnlyAsTheMd5OfItsBytes) {
    // Without a query the hashed id is the only parameter, so the whole map can be compared.
    const std::string link = "https://" + std::string(CrossPromoAttributionInfo::CAMPAIGN_LINK_DOMAIN) + "/app";
    SetDeviceId("abc");
    EXPECT_EQ(CrossPromoAttributionInfo::GetInfoFromCampaignUrl(link, "c")->Params(),
              (Params{{"md5_android_id", "900150983cd24fb0d6963f7d28e17f72"}}));
    // Bytes above 0x7F are hashed as they are: "é" in UTF-8.
    SetDeviceId("\xC3\xA9");
    EXPECT_EQ(CrossPromoAttributionInfo::GetInfoFromCampaignUrl(link, "c")->Params().at("md5_android_id"),
              "66ddcd97cfdeabb2f6fb8a999b4bc76f");
    SetDeviceId("n/a");
    EXPECT_TRUE(CrossPromoAttributionInfo::GetInfoFromCampaignUrl(link, "c")->Params().empty());
}

TEST_F(CrossPromoAttributionInfoTest, TheCallersValuesAndTheTextForm) {
    CrossPromoAttributionInfo info("com.other.game", "promo");
    // One flag sets both af_adset_id and af_adset.
    info.SetHasProviderFill(false);
    // An empty id adds no parameter: af_sub2 is absent from the map below.
    info.SetAdUniqueId("");
    info.SetAdImpressionCount(3);
    // A missing cost is not left out but sent as zero with eight decimals, together with the cost
    // model.
    info.SetCampaignCost(std::nullopt);
    EXPECT_EQ(info.Params(), (Params{{"af_adset_id", "no_fill"},
                                     {"af_adset", "no_fill"},
                                     {"af_sub3", "3"},
                                     {"af_cost_value", "0.00000000"},
                                     {"af_cost_model", "CPI"}}));
    // The setters may be called again, and the later value replaces the earlier one: af_adset goes
    // from "no_fill" to "paid", the cost from zero to 0.25.
    info.SetHasProviderFill(true);
    info.SetAdUniqueId("ad-1");
    info.SetCampaignCost(0.25f);
    EXPECT_EQ(info.Params().at("af_adset"), "paid");
    EXPECT_EQ(info.Params().at("af_sub2"), "ad-1");
    EXPECT_EQ(info.Params().at("af_cost_value"), "0.25000000");

    CrossPromoAttributionInfo small("app", "camp");
    small.SetParameter("k", "v");
    // Fixes the text form exactly, including the missing comma between the campaign and "params".
    EXPECT_EQ(small.ToString(), R"(appId: app, campaign: camp params: [ "k": "v" ])");
}

}  // namespace
}  // namespace ZRAttribution::Attribution
