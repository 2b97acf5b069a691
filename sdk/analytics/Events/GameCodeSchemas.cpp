/*
 * Wraps what game code reports itself: a custom event is complete once constructed, while a
 * progression starts with its item and can be extended through its setters.
 */
#include "sdk/analytics/Events/GameCodeSchemas.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

CustomEventSchema::CustomEventSchema(const std::string& eventName, const std::string& fieldsJson) {
    m_eventName = eventName;
    // The JSON is stored as one text and is not parsed here.
    SetDictValue<P::EventData>(fieldsJson);
}

ProgressionSchema::ProgressionSchema(const std::string& itemName) {
    m_eventName = "progression";
    SetDictValue<P::AppActionType>(itemName);
}

void ProgressionSchema::SetDescription(const std::string& description) {
    SetDictValue<P::AppActionContext>(description);
}

void ProgressionSchema::SetValue(int value) { SetDictValue<P::AppActionValue>(value); }

}  // namespace ZRAnalytics::Analytics
