/*
 * Converts a configuration text to a bool, double or integer on each request, falling back to
 * false or zero when the text does not fit.
 */
#include "platform/vendors/remoteconfig/ConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

namespace vendors::remoteconfig {
namespace {

constexpr std::array<std::string_view, 6> TRUE_TEXTS{"1", "true", "t", "yes", "y", "on"};

// The whole text must be the number: "12abc" is no number at all.
template <typename Number>
[[nodiscard]] std::optional<Number> Parse(std::string_view text) noexcept {
    Number value{};
    const char* end = text.data() + text.size();
    // from_chars skips no leading space and takes no plus sign, so " 5" and "+5" are refused too.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept {
    // Only the first text is lowered, so the second must already be lower case.
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == y; });
}

}  // namespace

bool ConfigValue::AsBool() const noexcept {
    return std::ranges::any_of(TRUE_TEXTS,
                               [this](std::string_view truth) { return EqualsIgnoringCase(m_text, truth); });
}

double ConfigValue::AsDouble() const noexcept { return Parse<double>(m_text).value_or(0.0); }

std::int64_t ConfigValue::AsLong() const noexcept {
    // Whole numbers are tried first because a double cannot hold every integer above 2^53 exactly.
    if (const std::optional<std::int64_t> whole = Parse<std::int64_t>(m_text)) return *whole;
    // 2^63 itself does not fit, so the upper bound is exclusive.
    constexpr double LIMIT = 9223372036854775808.0;
    const std::optional<double> number = Parse<double>(m_text);
    // Converting a double outside the integer's range is undefined, and parsing accepts "inf" and
    // "nan", hence these checks. "9223372036854775808" fails as an integer, equals LIMIT as a
    // double and gives 0.
    if (!number || !std::isfinite(*number) || *number < -LIMIT || *number >= LIMIT) return 0;
    // The cast drops the fraction: "3.7" gives 3 and "-2.9" gives -2.
    return static_cast<std::int64_t>(*number);
}

}  // namespace vendors::remoteconfig
