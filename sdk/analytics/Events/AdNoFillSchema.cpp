#include "sdk/analytics/Events/AdNoFillSchema.h"

#include "sdk/analytics/Events/AdStageStatus.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

AdNoFillSchema::AdNoFillSchema(const std::optional<std::string>& adUnitFormat,
                               const std::optional<std::string>& systemCause,
                               const std::optional<std::string>& mediatorCause,
                               const std::optional<std::string>& location) {
    m_eventName = "no_fill";
    SetWhenNotEmpty<P::AppAdUnitFormat>(adUnitFormat);
    SetWhenNotEmpty<P::AppAdRejectionCauseSystem>(systemCause);
    SetWhenNotEmpty<P::AppAdRejectionCauseMediator>(mediatorCause);
    SetWhenNotEmpty<P::AppAdLocation>(location);
    AdStageStatus::SetStageContext(*this);
    AdStageStatus::SetLastActiveLevelAndStage(*this);
}

}  // namespace ZRAnalytics::Analytics
