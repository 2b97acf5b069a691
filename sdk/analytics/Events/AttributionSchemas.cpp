/*
 * Builds the closed events of install attribution and advertising identity. Each constructor does
 * the whole job: it names the event in m_eventName, then stores the values through the inherited
 * setters. The setters differ in what they let through: SetDictValue is handed its value
 * unconditionally, SetWhenPresent takes an optional and SetWhenNotEmpty a text. Two of the events
 * also read the Umbrella facade while being constructed, so their content depends on what it
 * offers at that moment.
 */
#include "sdk/analytics/Events/AttributionSchemas.h"

#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;
using ZRCore::Umbrella;

AppsFlyerStartCalledSchema::AppsFlyerStartCalledSchema() {
    m_eventName = "game_appsflyer_start_called";
    const Umbrella::CoreAccess* core = Umbrella::Core();
    // Both the core and its usage statistics may be null; the event then keeps its name but has no
    // boot count, rather than a count of 0.
    if (const ZRCore::Stats::UseStatsManager* useStats = core ? core->GetUseStats() : nullptr)
        SetDictValue<P::GameBootCount>(useStats->GetNumberOfBoots());
}

AppsFlyerConversionDataSchema::AppsFlyerConversionDataSchema(
    const std::optional<std::string>& mediaSource, std::optional<std::int64_t> installTime,
    std::optional<std::int64_t> clickTime, const std::optional<std::string>& status,
    const std::optional<std::string>& siteId, const std::optional<std::string>& adGroupId,
    const std::optional<std::string>& adSet, const std::optional<std::string>& adSetId,
    const std::optional<std::string>& campaign, const std::optional<std::string>& campaignId) {
    m_eventName = "af_conversion_data";
    SetWhenPresent<P::AppAFMediaSource>(mediaSource);
    SetWhenPresent<P::AppAFInstallTime>(installTime);
    SetWhenPresent<P::AppAFClickTime>(clickTime);
    SetWhenPresent<P::AppAFStatus>(status);
    SetWhenPresent<P::AppAFSiteId>(siteId);
    SetWhenPresent<P::AppAFAdGroupId>(adGroupId);
    SetWhenPresent<P::AppAFAdSet>(adSet);
    SetWhenPresent<P::AppAFAdSetId>(adSetId);
    SetWhenPresent<P::AppAFCampaign>(campaign);
    SetWhenPresent<P::AppAFCampaignId>(campaignId);
    // An unknown region becomes an empty text, which SetWhenNotEmpty leaves out, so both cases end
    // as an absent parameter.
    if (const Umbrella::CoreAccess* core = Umbrella::Core())
        SetWhenNotEmpty<P::GameDeviceCountry>(core->DeviceGetRegion().value_or(std::string()));
}

AdvertisingIDSchema::AdvertisingIDSchema(const std::string& hashedAdvertisingId) {
    m_eventName = "hashed_ad_id";
    // Stored as given: no hashing happens here, so the caller must pass the hashed form.
    SetDictValue<P::GameAdvertiserID>(hashedAdvertisingId);
}

IDFAAnsweredSchema::IDFAAnsweredSchema(bool accepted, const std::string& context) {
    m_eventName = "idfa_answered";
    SetDictValue<P::AppActionAccepted>(accepted);
    SetDictValue<P::AppActionContext>(context);
}

}  // namespace ZRAnalytics::Analytics
