/*
 * Keeps one set of parameter definitions and judges values against it. Initialize fills the set
 * from the baked resource and then requests the server's, whose reply arrives through
 * OnEventSuccess. IsValidEvent looks up a parameter's check through a table indexed by ordinal and
 * reports a failing value as a new analytics event. Every replacement of the definitions goes
 * through SetParameterDefinitions, which keeps that table in step with them.
 */
#include "sdk/analytics/EventValidator.h"

#include <utility>

#include "platform/engine/Format.h"
#include "sdk/analytics/AnalyticsLog.h"
#include "sdk/analytics/BaseSchema.h"
#include "sdk/analytics/Events/EventInfoErrorSchema.h"
#include "sdk/analytics/ParameterValueRules.h"
#include "sdk/analytics/ParameterValueText.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"

namespace ZRAnalytics::Analytics {

using ZRCore::Debugging::Debugger;

// The shared pointer holds this object's address, which is why the class must not be copied: a
// copied m_alive would still lead to the first validator.
EventValidator::EventValidator() : m_alive(std::make_shared<EventValidator*>(this)) {}

EventValidator::~EventValidator() = default;

void EventValidator::Initialize() {
    // With no baked definitions the flag stays false until a good reply, so a further call before
    // then tries the resource and the request again.
    if (!m_isInitialized) LoadParameterDefinitions();
}

void EventValidator::LoadParameterDefinitions() {
    SetParameterDefinitions(m_eventValidatorCache.LoadCache());
    if (m_parameterDefinitions) {
        LogAnalytics("Using cached parameter definitions");
        m_isInitialized = true;
    } else {
        LogAnalytics("No cached parameter definitions found. Loading from server.");
    }
    const std::weak_ptr<EventValidator*> alive = m_alive;
    // Requested even when the baked definitions loaded, since those only serve until the reply.
    m_requestHandler.RequestParameterDefinitions(
        [alive](const std::string& reply) {
            if (const auto validator = alive.lock()) (*validator)->OnEventSuccess(reply);
        },
        [alive](const std::string& error) {
            if (const auto validator = alive.lock()) (*validator)->OnEventError(error);
        });
}

void EventValidator::OnEventSuccess(const std::string& reply) {
    ParameterDefinitions::ReadFailure failure{};
    std::string message;
    std::optional<ParameterDefinitions> definitions = ParameterDefinitions::FromJson(reply, failure, message);
    if (!definitions) {
        // Dropping the definitions in use would switch every check off; they stay until a good reply.
        Debugger::Error(failure == ParameterDefinitions::ReadFailure::NO_PARAMETERS
                            ? "Failed to deserialize parameter definitions or parameters list is null."
                            : "Failed to deserialize parameter definitions or data is null.");
        return;
    }
    SetParameterDefinitions(std::move(definitions));
    // Needed when the baked definitions were missing; otherwise the flag is already true.
    m_isInitialized = true;
}

void EventValidator::OnEventError(const std::string& message) {
    Debugger::Error("Failed to load parameter definitions from server: " + message);
}

void EventValidator::Cleanup() {
    SetParameterDefinitions(std::nullopt);
    m_isInitialized = false;
}

void EventValidator::SetParameterDefinitions(std::optional<ParameterDefinitions> definitions) {
    m_parameterDefinitions = std::move(definitions);
    // The entries point into the definitions just replaced, so keeping any would leave dangling
    // pointers.
    m_checks.clear();
}

// Requires definitions to be loaded, as m_parameterDefinitions is dereferenced unchecked;
// IsValidEvent tests that first.
ParameterCheck EventValidator::CheckOf(const AnalyticParameterTypes::BaseParameterType& parameterType) {
    const std::size_t ordinal = parameterType.Ordinal();
    // Grows only as far as needed: ordinal 5 on an empty table makes 6 slots, the other five still
    // unset.
    if (ordinal >= m_checks.size()) m_checks.resize(ordinal + 1);
    std::optional<ParameterCheck>& check = m_checks[ordinal];
    // A lookup that finds no definition is stored too, so an unknown parameter is also searched
    // for only once.
    if (!check) check = m_parameterDefinitions->TryGetParameterDefinition(parameterType.Name());
    return *check;
}

bool EventValidator::IsValidEvent(const AnalyticParameterTypes::BaseParameterType& parameterType,
                                  const ParameterValue& value, const BaseSchema& event, const std::string& eventJoinId) {
    if (!m_isInitialized || !m_parameterDefinitions) {
        Debugger::Warning("Parameter definitions not yet loaded. Skipping validation.", SharedSystems::ANALYTICS_V2);
        return true;
    }
    const ParameterCheck check = CheckOf(parameterType);
    // A parameter the definitions don't know passes; the rules are consulted only when a
    // definition exists.
    if (!check.definition || ParameterValueRules::IsValidEventParameter(check, value)) return true;
    // The report carries the name of the offending event, so a nameless one is only logged.
    if (!event.EventName().empty()) {
        ReportValidationError(*check.definition, value, eventJoinId, event);
    } else {
        Debugger::Error(ZRCore::Format("Analytics event validator detected invalid parameter in BaseSchema: {0} -> "
                                       "'{1}'. The event event_info_error can not be sent.",
                                       check.definition->field, ParameterValueText::Of(value)));
    }
    return false;
}

// A failed encoding does not stop the report, which then carries whatever text rawJson holds.
// Without an analytics service nothing is sent, yet the value is still rejected by the caller.
void EventValidator::ReportValidationError(const ParameterDefinition& definition, const ParameterValue& value,
                                           const std::string& eventJoinId, const BaseSchema& event) const {
    // The raw table is written only here, for the report: encoding it for every value checked
    // would cost a serialisation per value set.
    std::string rawJson;
    (void)ZRCore::Utils::JsonSerializer::JsonEncode(event.GetRawDataDictionary(), rawJson);
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    if (!analytics) return;
    // The expected type is written as type and length together: a data type T with length 32
    // becomes "T(32)".
    analytics->AddEvent(std::make_unique<EventInfoErrorSchema>(
        rawJson, definition.field, ZRCore::Format("{0}({1})", definition.dataType, definition.length),
        ParameterValueText::Of(value), eventJoinId, event.EventName()));
}

}  // namespace ZRAnalytics::Analytics
