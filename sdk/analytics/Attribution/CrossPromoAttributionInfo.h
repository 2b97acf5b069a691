#pragma once
// A promotion of another app, described for the attribution SDK: the promoted app's id, the
// campaign, and the link parameters handed over with them. Built from the promotion's campaign link;
// the caller then adds what it knows of the fill, the ad and its cost.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ZRAttribution::Attribution {

class CrossPromoAttributionInfo {
public:
    static constexpr std::string_view PROVIDER_FILL_PARAM1 = "af_adset_id";
    static constexpr std::string_view PROVIDER_FILL_PARAM2 = "af_adset";
    static constexpr std::string_view PROVIDER_FILL_VALUE = "paid";
    static constexpr std::string_view PROVIDER_NO_FILL_VALUE = "no_fill";
    static constexpr std::string_view AD_UNIQUE_ID_PARAM = "af_sub2";
    static constexpr std::string_view AD_IMPRESSION_COUNT_PARAM = "af_sub3";
    static constexpr std::string_view COST_VALUE_PARAM = "af_cost_value";
    static constexpr std::string_view COST_MODEL_PARAM = "af_cost_model";
    static constexpr std::string_view COST_MODEL_CPI_VALUE = "CPI";
    static constexpr std::string_view HASHED_ADID_PARAM = "md5_android_id";
    // The attribution service's link domain, where a campaign link names the promoted app.
    static constexpr std::string_view CAMPAIGN_LINK_DOMAIN = "promo.zarrowlinks.example";
    // The engine's device identifier where the device has none.
    static constexpr std::string_view NO_DEVICE_ID = "n/a";

    // The record of a campaign link: the app id is what follows the link domain and "/" up to the
    // first "?"; null, with an error line, when the link has no such part.
    [[nodiscard]] static std::unique_ptr<CrossPromoAttributionInfo> GetInfoFromCampaignUrl(
        std::string_view campaignUrl, std::string campaignId);

    CrossPromoAttributionInfo(std::string appId, std::string campaign);

    [[nodiscard]] const std::string& AppId() const noexcept { return m_appId; }
    [[nodiscard]] const std::string& Campaign() const noexcept { return m_campaign; }
    [[nodiscard]] const std::map<std::string, std::string>& Params() const noexcept { return m_params; }

    // A later value replaces the earlier one.
    void SetParameter(std::string param, std::string value);
    // The MD5 of the device identifier's bytes, in lower-case hexadecimal, never the identifier
    // itself; nothing when the device has none.
    void SetVendorId();
    void SetHasProviderFill(bool hasFill);
    // Nothing for an empty id.
    void SetAdUniqueId(const std::string& adUniqueId);
    void SetAdImpressionCount(int adImpressionCount);
    // With eight decimals; no cost writes zero.
    void SetCampaignCost(std::optional<float> costInUsd);

    [[nodiscard]] std::string ToString() const;

private:
    std::string m_appId;
    std::string m_campaign;
    std::map<std::string, std::string> m_params;
};

}  // namespace ZRAttribution::Attribution
