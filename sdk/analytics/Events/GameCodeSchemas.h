#pragma once
// Closed events for game code's own reports: an event of any name with its fields as JSON, and a
// progression item.

#include <string>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// An event named by the caller; its fields travel as one JSON text in "event_data".
class CustomEventSchema : public ClosedSchema {
public:
    CustomEventSchema(const std::string& eventName, const std::string& fieldsJson);
};

// "progression": an item of the player's progression, with an optional description and value.
class ProgressionSchema : public ClosedSchema {
public:
    explicit ProgressionSchema(const std::string& itemName);

    void SetDescription(const std::string& description);
    void SetValue(int value);
};

}  // namespace ZRAnalytics::Analytics
