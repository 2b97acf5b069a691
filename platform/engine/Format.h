#pragma once
// Composite formatting with indexed placeholders, following the managed runtime's rules in its
// invariant culture, and the single-value ToString those rules are built on.
//
// Composite text: "{index[,alignment][:specifier]}"; an index may repeat and come in any order;
// "{{" and "}}" are literal braces. A positive alignment pads on the left, a negative one on the
// right, counting characters rather than UTF-8 bytes. An unclosed '{', a lone '}', a malformed item,
// an index beyond the arguments or an unknown specifier throws FormatException.
//
// Values: bool as "True"/"False", char as the character, integers in decimal, float as "G7" and
// double as "G15" ("0.1", "1.234568", "1E-05", "1E+07"), text as it stands, any other type through
// its ToString() member or operator<<. Specifiers apply to numbers; other values ignore them.
//   N/n  grouped, decimals (default 2)            "1,234.50"
//   F/f  fixed, decimals (default 2)              "1234.50"
//   D/d  integers only, minimum digits            "-00042"
//   P/p  times 100, decimals (default 2)          "12.50 %"
//   X/x  integers only, hex of the type's two's complement, minimum digits   "FFFFFFFF"
//   E/e  scientific, decimals (default 6), exponent of at least 3 digits     "1.234560E+003"
//   G/g  general, significant digits (default: all of an integer, 7 for float, 15 for double)
//   C/c  currency, decimals (default 2)           "¤1,234.57", "(¤1,234.57)"
// Any other specifier is a custom pattern: '0' a digit or zero, '#' a digit only if significant,
// the first '.' the decimal point, ',' grouping when between integer placeholders and a division
// by 1000 when it ends the integer part; other characters are copied.
// Rounding works on the exact binary value with halves away from zero: 1.005 (1.00499...) "F2" is
// "1.00", 2.5 "F0" is "3", -2.5 "F0" is "-3". A result that rounds to zero has no sign: -0.001
// "F2" is "0.00". Infinities and NaN print as "Infinity", "-Infinity" and "NaN".

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace ZRCore {

namespace detail {

struct FormatInteger {
    std::uint64_t bits;  // two's complement, sign-extended for signed types
    bool isSigned;
    std::uint8_t bytes;  // width of the original type, which hex of a negative value shows
};

struct FormatReal {
    double value;
    bool isFloat;  // a float shows 7 significant digits by default, a double 15
};

// One argument with its type erased, so that the parser and renderers are not templates.
using FormatArg = std::variant<FormatInteger, FormatReal, bool, std::string>;

template <typename T>
[[nodiscard]] FormatArg MakeFormatArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return FormatArg(std::in_place_type<bool>, value);
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return FormatInteger{static_cast<std::uint64_t>(value), std::is_signed_v<T>, sizeof(T)};
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatReal{static_cast<double>(value), std::is_same_v<T, float>};
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return std::string(value != nullptr ? value : "");  // a null string prints as nothing
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
        return std::string(value.ToString());
    } else if constexpr (requires(std::ostream& out) { out << value; }) {
        std::ostringstream out;
        out << value;
        return std::move(out).str();
    } else {
        static_assert(sizeof(T) == 0, "Format: the type has neither a ToString() member nor an operator<<");
    }
}

[[nodiscard]] std::string FormatComposite(std::string_view text, std::span<const FormatArg> args);
[[nodiscard]] std::string FormatValue(const FormatArg& arg, std::string_view specifier);

}  // namespace detail

template <typename... Args>
[[nodiscard]] std::string Format(std::string_view text, const Args&... args) {
    const std::array<detail::FormatArg, sizeof...(Args)> erased{detail::MakeFormatArg(args)...};
    return detail::FormatComposite(text, erased);
}

// One value as a placeholder "{0:specifier}" renders it: ToString(1234, "N0") is "1,234".
template <typename T>
[[nodiscard]] std::string ToString(const T& value, std::string_view specifier = {}) {
    return detail::FormatValue(detail::MakeFormatArg(value), specifier);
}

}  // namespace ZRCore
