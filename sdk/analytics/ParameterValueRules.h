#pragma once
// Whether a value fits its parameter definition, by the definition's lower-cased data type:
//   boolean            a bool
//   integer, bigint    a 32-bit or 64-bit int
//   timestamp          a 64-bit int
//   double, float      a finite 32-bit or 64-bit float, or a 32-bit or 64-bit int
//   varchar            a text of ASCII characters only, at most length of them
//   numeric            a value whose text reads as a decimal number with at most length digits
//                      (length 0: any number)
// Any other data type admits nothing.

#include <string_view>

#include "sdk/analytics/BaseSchema.h"
#include "sdk/analytics/ParameterDefinitions.h"

namespace ZRAnalytics::Analytics {

class ParameterValueRules {
public:
    ParameterValueRules() = delete;

    [[nodiscard]] static bool IsValidEventParameter(const ParameterDefinition& definition, const ParameterValue& value);
    // The same with the definition's data type already read.
    [[nodiscard]] static bool IsValidEventParameter(const ParameterCheck& check, const ParameterValue& value);
    // The digits of the decimal number the text reads as: the integer part without leading zeros
    // (at least one digit) and the fraction without trailing zeros, after rounding it to 28
    // places. -1 when the text is not a decimal number in the range of a 96-bit mantissa.
    [[nodiscard]] static int DecimalDigitCount(std::string_view text);
};

}  // namespace ZRAnalytics::Analytics
