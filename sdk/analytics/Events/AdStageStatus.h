#pragma once

#include "sdk/analytics/BaseSchema.h"

namespace ZRAnalytics::Analytics {

// Where in the game an ad event happened: the progress service's last active level and stage, and
// "during" while a stage is active, else "between". Without a progress service the level and stage
// are 0 and the context "between".
class AdStageStatus {
public:
    AdStageStatus() = delete;

    static void SetStageStatus(BaseSchema& schema);
    static void SetStageContext(BaseSchema& schema);
    static void SetLastActiveLevelAndStage(BaseSchema& schema);
};

}  // namespace ZRAnalytics::Analytics
