/*
 * Fills the event entirely in its constructor: outcome, context and duration are set
 * unconditionally, while an empty status report leaves its parameter out instead of sending blank
 * text.
 */
#include "sdk/analytics/Events/SDKInitSchema.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

SDKInitSchema::SDKInitSchema(bool isInitialised, const std::string& context, const std::string& statusReport,
                             std::int64_t durationMs) {
    m_eventName = "sdk_init";
    SetDictValue<P::AppActionVerified>(isInitialised);
    SetDictValue<P::AppActionContext>(context);
    SetDictValue<P::AppActionDuration>(durationMs);
    if (!statusReport.empty()) SetDictValue<P::VeryLongString>(statusReport);
}

}  // namespace ZRAnalytics::Analytics
