/*
 * Names the event and stores the caller's finished JSON text as one very long string.
 */
#include "sdk/analytics/Events/ActiveMediatorsSchema.h"

namespace ZRAnalytics::Analytics {

ActiveMediatorsSchema::ActiveMediatorsSchema(const std::string& providers) {
    m_eventName = "active_mediators";
    SetDictValue<AnalyticParameterTypes::VeryLongString>(providers);
}

}  // namespace ZRAnalytics::Analytics
