/*
 * Fills the two cross-promotion events in their constructors, from the arguments alone. Most texts
 * go through SetWhenNotEmpty, so an empty one leaves its parameter out, while numbers go through
 * SetDictValue and are handed on even when 0. Both events store the ad's unique id under
 * AppAdUniqueId, so a loaded stage and the touches on an ad can be matched by it.
 */
#include "sdk/analytics/Events/CrossPromoSchemas.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

XPromoStageLoadedSchema::XPromoStageLoadedSchema(const std::string& adType, const std::string& adUniqueId,
                                                 const std::string& creativeId, const std::string& creativeTargetGameId,
                                                 const std::string& campaignId, const std::string& campaignType,
                                                 const std::string& stageType, const std::string& stageUrl,
                                                 std::int64_t loadDuration, const std::string& adSetId) {
    m_eventName = "xpromo_stage_loaded";
    SetWhenNotEmpty<P::AppAdType>(adType);
    SetWhenNotEmpty<P::AppAdUniqueId>(adUniqueId);
    SetWhenNotEmpty<P::AppCreativeID>(creativeId);
    SetWhenNotEmpty<P::AppCreativeTargetGameID>(creativeTargetGameId);
    SetWhenNotEmpty<P::AppCampaignID>(campaignId);
    SetWhenNotEmpty<P::AppCampaignType>(campaignType);
    SetWhenNotEmpty<P::AppCreativeStageType>(stageType);
    SetWhenNotEmpty<P::AppCreativeStageUrl>(stageUrl);
    SetDictValue<P::AppAdLoadTime>(loadDuration);
    // Unlike the eight texts above, the ad set id is handed on even when it is empty.
    SetDictValue<P::XPromoAdSetId>(adSetId);
}

AdTouchesSchema::AdTouchesSchema(const std::string& adId, const std::string& adUniqueId, const std::string& adData,
                                 int stageIndex, int partitionIndex) {
    m_eventName = "ad_touches";
    SetWhenNotEmpty<P::AppAdID>(adId);
    SetWhenNotEmpty<P::AppAdUniqueId>(adUniqueId);
    SetWhenNotEmpty<P::AppAdData>(adData);
    // Both indices are set whatever their value, so index 0 is not mistaken for a missing one.
    SetDictValue<P::AppAdStageIndex>(stageIndex);
    SetDictValue<P::AppAdPartitionIndex>(partitionIndex);
}

}  // namespace ZRAnalytics::Analytics
