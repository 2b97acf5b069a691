#pragma once

#include <string>

#include "sdk/analytics/BaseSchema.h"

namespace ZRAnalytics::Analytics {

// The text form of a parameter value, as error reports and the numeric rule read it: decimal
// integers, the shortest text that reads back as the same float, "True" / "False", a text as it is,
// and "null" for a missing value.
class ParameterValueText {
public:
    ParameterValueText() = delete;
    [[nodiscard]] static std::string Of(const ParameterValue& value);
};

}  // namespace ZRAnalytics::Analytics
