#pragma once

#include <string>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "event_info_error": a value that failed validation, with the whole event it was set on. Its own
// values are not checked, so a report can never cause another.
class EventInfoErrorSchema : public ClosedSchema {
public:
    static constexpr std::size_t MAX_VALUE_LENGTH = 256;

    // faultyValue is cut to its first MAX_VALUE_LENGTH characters.
    EventInfoErrorSchema(const std::string& rawEventJson, const std::string& faultyParameterName,
                         const std::string& expectedDataType, const std::string& faultyValue,
                         const std::string& eventJoinId, const std::string& originalEventType);
};

}  // namespace ZRAnalytics::Analytics
