#pragma once
// The events of cross-promotion creatives, both closed: a creative's stage loaded, and the
// player's touches on an interactive ad.

#include <cstdint>
#include <string>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "xpromo_stage_loaded"; the texts before the load duration are sent only when not empty.
class XPromoStageLoadedSchema : public ClosedSchema {
public:
    XPromoStageLoadedSchema(const std::string& adType, const std::string& adUniqueId, const std::string& creativeId,
                            const std::string& creativeTargetGameId, const std::string& campaignId,
                            const std::string& campaignType, const std::string& stageType, const std::string& stageUrl,
                            std::int64_t loadDuration, const std::string& adSetId);
};

// "ad_touches"; the ids and the data are sent only when not empty.
class AdTouchesSchema : public ClosedSchema {
public:
    AdTouchesSchema(const std::string& adId, const std::string& adUniqueId, const std::string& adData, int stageIndex,
                    int partitionIndex);
};

}  // namespace ZRAnalytics::Analytics
