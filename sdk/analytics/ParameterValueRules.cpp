#include "sdk/analytics/ParameterValueRules.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "sdk/analytics/ParameterValueText.h"

namespace ZRAnalytics::Analytics {

namespace {

constexpr int MAX_FRACTION_DIGITS = 28;
// The largest decimal: 2^96 - 1.
constexpr std::string_view MAX_DECIMAL = "79228162514264337593543950335";

bool IsFiniteFloatOrInt(const ParameterValue& value) {
    if (const float* number = value.As<float>()) return std::isfinite(*number);
    if (const double* number = value.As<double>()) return std::isfinite(*number);
    return value.Is<std::int32_t>() || value.Is<std::int64_t>();
}

// Every byte below 128, tested eight at a time: texts are checked as every value is set.
bool IsAscii(std::string_view text) noexcept {
    constexpr std::uint64_t highBits = 0x8080'8080'8080'8080;
    std::uint64_t seen = 0;
    std::size_t at = 0;
    for (std::uint64_t word = 0; text.size() - at >= sizeof word; at += sizeof word) {
        std::memcpy(&word, text.data() + at, sizeof word);
        seen |= word;
    }
    for (; at < text.size(); ++at) seen |= static_cast<unsigned char>(text[at]);
    return (seen & highBits) == 0;
}

// Every character ASCII means the length in UTF-16 units is the length in bytes.
bool ValidateVarchar(const ParameterDefinition& definition, const ParameterValue& value) {
    const std::string* text = value.As<std::string>();
    return text && static_cast<std::int64_t>(text->size()) <= definition.length && IsAscii(*text);
}

bool ValidateNumeric(const ParameterDefinition& definition, const ParameterValue& value) {
    const int digits = ParameterValueRules::DecimalDigitCount(ParameterValueText::Of(value));
    if (digits < 0) return false;
    return definition.length == 0 || digits <= definition.length;
}

// Adds one unit in the last place of a run of decimal digits; false when it carries out of the run.
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

}  // namespace

bool ParameterValueRules::IsValidEventParameter(const ParameterDefinition& definition, const ParameterValue& value) {
    return IsValidEventParameter({&definition, ParameterDefinitions::DataTypeOf(definition.dataType)}, value);
}

bool ParameterValueRules::IsValidEventParameter(const ParameterCheck& check, const ParameterValue& value) {
    switch (check.dataType) {
        case ParameterDataType::BOOLEAN:
            return value.Is<bool>();
        case ParameterDataType::INTEGER:
            return value.Is<std::int32_t>() || value.Is<std::int64_t>();
        case ParameterDataType::TIMESTAMP:
            return value.Is<std::int64_t>();
        case ParameterDataType::FLOAT:
            return IsFiniteFloatOrInt(value);
        case ParameterDataType::VARCHAR:
            return ValidateVarchar(*check.definition, value);
        case ParameterDataType::NUMERIC:
            return ValidateNumeric(*check.definition, value);
        case ParameterDataType::NONE:
            break;
    }
    return false;
}

int ParameterValueRules::DecimalDigitCount(std::string_view text) {
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);

    // Mantissa digits with the position of the point, then an optional exponent.
    std::string mantissa;
    std::int64_t pointAt = -1;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            mantissa.push_back(c);
        } else if (c == '.' && pointAt < 0) {
            pointAt = static_cast<std::int64_t>(mantissa.size());
        } else if (c == ',' && pointAt < 0 && !mantissa.empty()) {
            continue;  // a group separator of the integer part
        } else {
            break;
        }
    }
    if (mantissa.empty()) return -1;
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) negative = text[j++] == '-';
        if (j >= text.size()) return -1;
        for (; j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])); ++j) {
            exponent = exponent * 10 + (text[j] - '0');
            if (exponent > 1000) return -1;  // far outside the decimal range either way
        }
        if (negative) exponent = -exponent;
        i = j;
    }
    if (i != text.size()) return -1;

    // Split at the point moved by the exponent.
    std::int64_t integerDigits = (pointAt < 0 ? static_cast<std::int64_t>(mantissa.size()) : pointAt) + exponent;
    if (integerDigits > static_cast<std::int64_t>(mantissa.size()))
        mantissa.append(static_cast<std::size_t>(integerDigits - static_cast<std::int64_t>(mantissa.size())), '0');
    if (integerDigits < 0) {
        mantissa.insert(0, static_cast<std::size_t>(-integerDigits), '0');
        integerDigits = 0;
    }
    std::string integerPart = mantissa.substr(0, static_cast<std::size_t>(integerDigits));
    std::string fraction = mantissa.substr(static_cast<std::size_t>(integerDigits));

    if (fraction.size() > MAX_FRACTION_DIGITS) {
        const bool roundUp = fraction[MAX_FRACTION_DIGITS] >= '5';  // halves away from zero
        fraction.resize(MAX_FRACTION_DIGITS);
        // GCC 12 warns of an overlapping copy in the optimised insert, a known false positive of its
        // -Wrestrict (GCC bug 105329); the inserted text is a literal.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
        if (roundUp && !Increment(fraction) && !Increment(integerPart)) integerPart.insert(0, "1");
#pragma GCC diagnostic pop
    }
    const std::size_t firstDigit = integerPart.find_first_not_of('0');
    integerPart = firstDigit == std::string::npos ? "0" : integerPart.substr(firstDigit);
    if (integerPart.size() > MAX_DECIMAL.size() ||
        (integerPart.size() == MAX_DECIMAL.size() && integerPart > MAX_DECIMAL))
        return -1;
    // Only the fraction loses its trailing zeros: 1000 has four digits.
    const std::size_t lastDigit = fraction.find_last_not_of('0');
    fraction.resize(lastDigit == std::string::npos ? 0 : lastDigit + 1);
    return static_cast<int>(integerPart.size() + fraction.size());
}

}  // namespace ZRAnalytics::Analytics
