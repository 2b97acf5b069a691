#pragma once
// A number as a label shows it: through a localised format whose one argument it is ("x{0}"), or
// as the plain decimal number when the label has no format.

#include <cstdint>
#include <string>

class LocalisedNumber {
public:
    LocalisedNumber() = delete;

    // formatKey is a localisation key, or empty.
    [[nodiscard]] static std::string Format(const std::string& formatKey, std::int64_t number);
};
