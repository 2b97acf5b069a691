/*
 * Packs a rejected value and the event around it into a report that is itself exempt from
 * validation.
 */
#include "sdk/analytics/Events/EventInfoErrorSchema.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

EventInfoErrorSchema::EventInfoErrorSchema(const std::string& rawEventJson, const std::string& faultyParameterName,
                                           const std::string& expectedDataType, const std::string& faultyValue,
                                           const std::string& eventJoinId, const std::string& originalEventType) {
    // Cleared before the first value is set, so that the setters below already run with validation
    // off.
    m_validateEvents = false;
    m_eventName = "event_info_error";
    SetDictValue<P::VeryLongString>(rawEventJson);
    SetDictValue<P::AppActionContext>(faultyParameterName);
    SetDictValue<P::AppActionType>(expectedDataType);
    // A shorter value is kept whole and an empty one is fine: 300 characters become 256, 10 stay
    // 10.
    SetDictValue<P::AppActionBody>(faultyValue.substr(0, MAX_VALUE_LENGTH));
    SetDictValue<P::EventJointID>(eventJoinId);
    SetDictValue<P::AppActionID>(originalEventType);
}

}  // namespace ZRAnalytics::Analytics
