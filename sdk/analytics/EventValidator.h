#pragma once
// Checks every value set on a validated event against the parameter definitions: for each known
// key a data type and a length (ParameterValueRules). The definitions that ship with the game are
// used at once; the analytics server's replace them when its reply arrives, once per launch. A
// value that fails is kept out of what is sent and an "event_info_error" event describing it is
// sent in its place. Until definitions are loaded, and after Cleanup, every value passes.
//
// A server reply that is not a complete set of definitions leaves the definitions in use as they
// are. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticParameterTypes.h"
#include "sdk/analytics/AnalyticsEventValidatorRequestHandler.h"
#include "sdk/analytics/BaseSchema.h"
#include "sdk/analytics/EventValidatorCache.h"
#include "sdk/analytics/ParameterDefinitions.h"

namespace ZRAnalytics::Analytics {

class EventValidator {
public:
    EventValidator();
    EventValidator(const EventValidator&) = delete;
    EventValidator& operator=(const EventValidator&) = delete;
    ~EventValidator();

    // Loads the baked definitions and asks the server for its own; once until Cleanup.
    void Initialize();
    // Whether the event's value of the parameter, just set, may be sent; a value that may not is reported.
    [[nodiscard]] bool IsValidEvent(const AnalyticParameterTypes::BaseParameterType& parameterType,
                                    const ParameterValue& value, const BaseSchema& event, const std::string& eventJoinId);
    // Drops the definitions: every value passes from then on.
    void Cleanup();

    [[nodiscard]] bool IsInitialized() const noexcept { return m_isInitialized; }
    [[nodiscard]] const std::optional<ParameterDefinitions>& GetParameterDefinitions() const noexcept {
        return m_parameterDefinitions;
    }
    [[nodiscard]] std::optional<ParameterDefinitions> GetBakedParameterDefinitions() const {
        return m_eventValidatorCache.LoadCache();
    }

    // The server's answers, as the request's callbacks deliver them.
    void OnEventSuccess(const std::string& reply);
    void OnEventError(const std::string& message);

private:
    void LoadParameterDefinitions();
    void SetParameterDefinitions(std::optional<ParameterDefinitions> definitions);
    // The parameter's definition in those in use, looked up once per parameter while they stay.
    [[nodiscard]] ParameterCheck CheckOf(const AnalyticParameterTypes::BaseParameterType& parameterType);
    void ReportValidationError(const ParameterDefinition& definition, const ParameterValue& value,
                               const std::string& eventJoinId, const BaseSchema& event) const;

    std::optional<ParameterDefinitions> m_parameterDefinitions;
    // By parameter ordinal: every value set is checked, and a search of the definitions by name
    // cost more than the check. Emptied whenever the definitions change, as each entry points into them.
    std::vector<std::optional<ParameterCheck>> m_checks;
    EventValidatorCache m_eventValidatorCache;
    AnalyticsEventValidatorRequestHandler m_requestHandler;
    bool m_isInitialized = false;
    // The request's callbacks hold it weakly, so an answer after the validator is gone is dropped.
    std::shared_ptr<EventValidator*> m_alive;
};

}  // namespace ZRAnalytics::Analytics
