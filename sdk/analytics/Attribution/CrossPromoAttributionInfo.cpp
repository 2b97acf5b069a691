/*
 * Turns a campaign link into the record handed to the attribution SDK, using one pattern for the
 * promoted app's id and another for the query parameters. Link parameters, the hashed device id
 * and the later setters all write to the same map, so the order of calls decides which value stays
 * under a shared name. Nothing is sent from here.
 */
#include "sdk/analytics/Attribution/CrossPromoAttributionInfo.h"

#include <array>
#include <regex>
#include <utility>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/engine/SystemInfo.h"
#include "sdk/base/Debugging/Debugger.h"

namespace ZRAttribution::Attribution {
namespace {

// One link parameter: its name runs up to "=", its value up to the next "&", "|" or white space.
const std::regex& CampaignParamsPattern() {
    // Compiled once, on first use. The text "?pid=a&c=b" gives pid with "a" and c with "b", and
    // "?pid=&c=b" gives pid an empty value.
    static const std::regex s_pattern(R"((?:\?|&)([^=]*)=([^&|\s]*))");
    return s_pattern;
}

const std::regex& CampaignAppIdPattern() {
    // The dots of the domain are escaped first, since a bare dot in a pattern matches almost any
    // character. After the domain, "/com.game?c=x" captures "com.game"; further slashes before the
    // "?" stay in the id.
    static const std::regex s_pattern(
        std::regex_replace(std::string(CrossPromoAttributionInfo::CAMPAIGN_LINK_DOMAIN), std::regex(R"(\.)"), R"(\.)") +
        "/([^?]*)");
    return s_pattern;
}

// Two digits are written for each byte, so a byte of 10 becomes "0a" and the 16 bytes of an MD5
// give 32 characters. A failed digest gives the empty text.
[[nodiscard]] std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) return {};
    std::string hex;
    for (unsigned int index = 0; index < length; ++index) hex += fmt::format("{:02x}", digest[index]);
    return hex;
}

}  // namespace

std::unique_ptr<CrossPromoAttributionInfo> CrossPromoAttributionInfo::GetInfoFromCampaignUrl(
    std::string_view campaignUrl, std::string campaignId) {
    // The match results hold iterators into this string, so it must outlive them; a temporary
    // would leave them dangling.
    const std::string url(campaignUrl);
    std::smatch appId;
    const bool found = std::regex_search(url, appId, CampaignAppIdPattern());
    std::map<std::string, std::string> parameters;
    for (auto match = std::sregex_iterator(url.begin(), url.end(), CampaignParamsPattern());
         match != std::sregex_iterator(); ++match)
        parameters[(*match)[1].str()] = (*match)[2].str();
    if (!found) {
        ZRCore::Debugging::Debugger::Error("Failed to create cross promo attribute info from campaign url: " + url);
        return nullptr;
    }
    // The campaign comes from the caller, not from the link. The vendor id is set after the link's
    // parameters, so it replaces a link parameter of the same name.
    auto info = std::make_unique<CrossPromoAttributionInfo>(appId[1].str(), std::move(campaignId));
    for (auto& [name, value] : parameters) info->SetParameter(name, std::move(value));
    info->SetVendorId();
    return info;
}

CrossPromoAttributionInfo::CrossPromoAttributionInfo(std::string appId, std::string campaign)
    : m_appId(std::move(appId)), m_campaign(std::move(campaign)) {}

void CrossPromoAttributionInfo::SetParameter(std::string param, std::string value) {
    m_params[std::move(param)] = std::move(value);
}

void CrossPromoAttributionInfo::SetVendorId() {
    const std::string& deviceId = engine::SystemInfo::deviceUniqueIdentifier();
    if (deviceId != NO_DEVICE_ID) SetParameter(std::string(HASHED_ADID_PARAM), Md5Hex(deviceId));
}

// Both parameters get the same value: with a fill, af_adset_id and af_adset are both "paid".
void CrossPromoAttributionInfo::SetHasProviderFill(bool hasFill) {
    const std::string value(hasFill ? PROVIDER_FILL_VALUE : PROVIDER_NO_FILL_VALUE);
    SetParameter(std::string(PROVIDER_FILL_PARAM1), value);
    SetParameter(std::string(PROVIDER_FILL_PARAM2), value);
}

void CrossPromoAttributionInfo::SetAdUniqueId(const std::string& adUniqueId) {
    if (!adUniqueId.empty()) SetParameter(std::string(AD_UNIQUE_ID_PARAM), adUniqueId);
}

void CrossPromoAttributionInfo::SetAdImpressionCount(int adImpressionCount) {
    SetParameter(std::string(AD_IMPRESSION_COUNT_PARAM), std::to_string(adImpressionCount));
}

// A cost of 1.25 is written as "1.25000000" and a missing one as "0.00000000"; the cost model is
// written in both cases.
void CrossPromoAttributionInfo::SetCampaignCost(std::optional<float> costInUsd) {
    SetParameter(std::string(COST_VALUE_PARAM), fmt::format("{:.8f}", costInUsd.value_or(0.0f)));
    SetParameter(std::string(COST_MODEL_PARAM), std::string(COST_MODEL_CPI_VALUE));
}

// Parameters appear in name order, as the map keeps them. App "a", campaign "b" and one parameter
// c with value "d" give: appId: a, campaign: b params: [ "c": "d" ].
std::string CrossPromoAttributionInfo::ToString() const {
    std::string text = fmt::format("appId: {}, campaign: {} params: [", m_appId, m_campaign);
    for (const auto& [name, value] : m_params) text += fmt::format(" \"{}\": \"{}\" ", name, value);
    return text + "]";
}

}  // namespace ZRAttribution::Attribution
