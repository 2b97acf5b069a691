/*
 * Turns composite text such as "{0,8:N2}" and its arguments into a string. FormatComposite copies
 * the literal text and lets ItemReader parse each item, then FormatValue picks the rendering by
 * the argument's type. Numbers become a Decimal of exact digits, which FormatNumber sends to a
 * standard specifier or a custom pattern. Rounding happens on those digits before anything is
 * written, because it can change the sign, the number of integer digits and the exponent.
 * Malformed text or specifiers throw FormatException.
 */
#include "platform/engine/Format.h"

// Sections: exact decimal digits and rounding; standard specifiers; custom patterns; rendering of
// one value; the composite text parser.

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/engine/Exceptions.h"

namespace ZRCore::detail {
namespace {

// ---- Exact decimal digits and rounding -------------------------------------------------------

// A number's magnitude as 0.d1d2...dn x 10^point with no leading or trailing zero digits, and its
// sign. Working on exact digits lets every specifier round the same way, halves away from zero.
struct Decimal {
    std::string digits;  // empty for zero
    // 123.45 is held as "12345" with point 3, and 0.00012 as "12" with point -3.
    int point = 0;       // digits before the decimal point; negative or beyond the digits is fine
    bool negative = false;

    [[nodiscard]] bool IsZero() const noexcept { return digits.empty(); }
    // A negative value that rounds to zero loses its sign: -0.001 with "F2" gives "0.00".
    [[nodiscard]] bool ShowsMinus() const noexcept { return negative && !IsZero(); }
    [[nodiscard]] int Size() const noexcept { return static_cast<int>(digits.size()); }
    // The digit at an index counted from the first significant digit; zeros on either side.
    [[nodiscard]] char DigitAt(int index) const noexcept { return index >= 0 && index < Size() ? digits[index] : '0'; }
    // "12345" with point 3 has 2 decimals; "12" with point -3 has 5, as its leading zeros count.
    [[nodiscard]] int FractionDigits() const noexcept { return std::max(0, Size() - point); }
};

// Restores the form the other functions rely on. Dropping a leading zero lowers the point by one,
// while trailing zeros leave it alone: "0000123" with point 1 becomes "123" with point -3, and
// "1200" with point 4 becomes "12" with point 4. Zero has a single form, no digits and point 0.
void Normalise(Decimal& number) {
    const auto first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        number.point = 0;
        return;
    }
    number.digits.erase(0, first);
    number.point -= static_cast<int>(first);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

// Digits as to_chars writes them: "123", "0.000123", "1234.5".
Decimal DecimalFromText(std::string_view text, bool negative) {
    // The point starts at the end of the text, which is right for an integer; a '.' moves it.
    Decimal number{std::string(), static_cast<int>(text.size()), negative};
    number.digits.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.')
            number.point = static_cast<int>(i);
        else
            number.digits += text[i];
    }
    Normalise(number);
    return number;
}

Decimal IntegerDecimal(const FormatInteger& integer) {
    // The sign is read from bit 63, so a narrower signed integer must arrive sign-extended to 64
    // bits.
    const bool negative = integer.isSigned && static_cast<std::int64_t>(integer.bits) < 0;
    // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose magnitude 2^63
    // does not fit a signed integer.
    const std::uint64_t magnitude = negative ? 0 - integer.bits : integer.bits;
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude).ptr;
    return DecimalFromText(std::string_view(buffer.data(), end), negative);
}

// The exact value of a finite double. Its binary fraction ends at its lowest set bit 2^-k, and so
// does its decimal fraction at 10^-k: fixed notation with k decimals is exact, not rounded.
Decimal RealDecimal(double value) {
    const double magnitude = std::fabs(value);
    int exponent = 0;
    // frexp gives a fraction in [0.5, 1); scaled by 2^53 it is a whole number, so the cast loses
    // nothing.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &exponent), 53));
    // The power of two of the lowest set bit. For 0.75 the mantissa is 3 x 2^51, so this is 0 - 53
    // + 51 = -2 and two decimals are exact. For 6 it is 1, and no decimals are needed.
    const int lowestBit = mantissa == 0 ? 0 : exponent - 53 + std::countr_zero(mantissa);
    // Up to 309 integer digits and 1074 decimals (the smallest subnormal).
    std::array<char, 1400> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::fixed, std::max(0, -lowestBit))
                         .ptr;
    // Exact digits can round differently from the literal in the source: the double nearest 2.675
    // lies slightly below it, so "F2" gives 2.67.
    return DecimalFromText(std::string_view(buffer.data(), end), std::signbit(value));
}

// Keeps the first `count` significant digits, rounding the rest away: half or more rounds up.
void RoundToDigits(Decimal& number, int count) {
    if (count >= number.Size()) return;
    if (count < 0) {  // the first digit lies below the rounding place's half
        number.digits.clear();
        number.point = 0;
        return;
    }
    // A count of 0 is valid and may still round up: 0.06 to one decimal is "6" with point -1, so
    // no digit is kept, yet the 6 carries to "1" with point 0, which is 0.1.
    const bool up = number.digits[count] >= '5';
    number.digits.resize(count);
    if (up) {
        while (!number.digits.empty() && number.digits.back() == '9') number.digits.pop_back();
        // Nines at the end turn into zeros and are dropped as the carry moves left. When all are
        // used up, the number becomes the next power of ten: 9.96 to one decimal goes from "99" to
        // "1" with point 2, which is 10.
        if (number.digits.empty()) {
            number.digits.assign(1, '1');
            ++number.point;
        } else {
            ++number.digits.back();
        }
    }
    // Cutting can expose trailing zeros ("1203" to three digits leaves "120") or leave no digits
    // at all.
    Normalise(number);
}

// Digits before the point count as kept: 123.456 to two decimals keeps 3 + 2 = 5 digits.
void RoundToDecimals(Decimal& number, int decimals) { RoundToDigits(number, number.point + decimals); }

// ---- Standard specifiers ------------------------------------------------------------------------

constexpr int DEFAULT_DECIMALS = 2;
constexpr int DEFAULT_EXPONENT_DECIMALS = 6;
// Seven digits hide the binary error of a float: 0.1f shows as 0.1, not 0.100000001.
constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
constexpr int MAX_PRECISION = 99;
constexpr std::string_view CURRENCY_SYMBOL = "¤";

// A value ready for a specifier: its exact digits, and what the integer-only specifiers need.
struct Number {
    Decimal value;
    // Borrowed from the caller, so the integer must outlive this Number.
    const FormatInteger* integer;  // null for a float or double
    int generalDigits;             // significant digits of "G" without a precision
};

struct StandardSpecifier {
    char letter;
    std::optional<int> precision;
};

[[nodiscard]] bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }
[[nodiscard]] char Upper(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A letter with an optional precision is a standard specifier; anything else is a custom pattern.
std::optional<StandardSpecifier> ParseStandard(std::string_view specifier) {
    if (specifier.empty() || Upper(specifier[0]) < 'A' || Upper(specifier[0]) > 'Z') return std::nullopt;
    const std::string_view digits = specifier.substr(1);
    // Anything but digits after the letter makes the whole text a custom pattern.
    if (!std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
    if (digits.empty()) return StandardSpecifier{specifier[0], std::nullopt};
    int precision = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    // from_chars leaves the precision at 0 when the number does not fit an int, so the length test
    // is what refuses very long ones.
    if (digits.size() > 2 || precision > MAX_PRECISION)
        throw FormatException(
            fmt::format("Format specifier '{}': the precision is above {}", specifier, MAX_PRECISION));
    return StandardSpecifier{specifier[0], precision};
}

void AppendMinus(std::string& out, const Decimal& number) {
    if (number.ShowsMinus()) out += '-';
}

void AppendIntegerPart(std::string& out, const Decimal& number, bool grouped) {
    // A magnitude below 1 still shows one zero before the point.
    if (number.point <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < number.point; ++i) {
        // A comma goes in where a multiple of three digits remains: 1234567 has point 7, so commas
        // come before digits 1 and 4, giving "1,234,567".
        if (grouped && i > 0 && (number.point - i) % 3 == 0) out += ',';
        out += number.DigitAt(i);
    }
}

void AppendFractionPart(std::string& out, const Decimal& number, int decimals) {
    if (decimals <= 0) return;
    out += '.';
    // Indices outside the digits read as zeros: for 0.05, with point -1, the two decimals are
    // DigitAt(-1) and DigitAt(0), giving ".05".
    for (int i = 0; i < decimals; ++i) out += number.DigitAt(number.point + i);
}

void AppendZeros(std::string& out, int count) {
    if (count > 0) out.append(static_cast<std::size_t>(count), '0');
}

// Fixed notation of an already rounded magnitude.
std::string Magnitude(const Decimal& rounded, int decimals, bool grouped) {
    std::string out;
    AppendIntegerPart(out, rounded, grouped);
    AppendFractionPart(out, rounded, decimals);
    return out;
}

std::string Fixed(Decimal number, int decimals, bool grouped) {
    // Must come before AppendMinus, which checks whether the rounded value is zero.
    RoundToDecimals(number, decimals);
    std::string out;
    AppendMinus(out, number);
    return out + Magnitude(number, decimals, grouped);
}

std::string Percent(Decimal number, int decimals) {
    // Moving the point multiplies by 100 without error: 0.1234 with two decimals gives "12.34 %".
    // Zero keeps its point of 0.
    if (!number.IsZero()) number.point += 2;
    return Fixed(std::move(number), decimals, true) + " %";
}

std::string Currency(Decimal number, int decimals) {
    RoundToDecimals(number, decimals);
    const std::string amount = std::string(CURRENCY_SYMBOL) + Magnitude(number, decimals, true);
    // A negative amount is bracketed instead of signed: -1234.5 gives "(¤1,234.50)".
    return number.ShowsMinus() ? "(" + amount + ")" : amount;
}

std::string Scientific(Decimal number, int decimals, char exponentLetter, int exponentDigits) {
    // One digit stands before the point, hence the extra one: 1234.5 with two decimals keeps "123"
    // and gives "1.23E+003".
    RoundToDigits(number, decimals + 1);
    // Read after rounding, because a carry raises it: 9.996 with two decimals becomes 1.00E+001.
    const int exponent = number.IsZero() ? 0 : number.point - 1;
    std::string out;
    AppendMinus(out, number);
    out += number.DigitAt(0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += number.DigitAt(i);
    }
    out += exponentLetter;
    out += exponent < 0 ? '-' : '+';
    const std::string digits = std::to_string(std::abs(exponent));
    // exponentDigits is a minimum; a longer exponent is written whole.
    AppendZeros(out, exponentDigits - static_cast<int>(digits.size()));
    return out + digits;
}

// Fixed notation while the exponent lies in (-5, precision), scientific otherwise; no trailing zeros.
std::string General(Decimal number, int precision, char exponentLetter) {
    // Rounding first lets a carry decide the notation. With precision 7, 1234567.8 becomes 1234568
    // and stays fixed at exponent 6, while 12345678 has exponent 7 and gives "1.234568E+07".
    RoundToDigits(number, precision);
    if (number.IsZero()) return "0";
    const int exponent = number.point - 1;
    // The digits hold no trailing zeros, so FractionDigits shows just the decimals that matter.
    if (exponent > -5 && exponent < precision) return Fixed(number, number.FractionDigits(), false);
    return Scientific(number, number.Size() - 1, exponentLetter, 2);
}

const FormatInteger& RequireInteger(const Number& number, std::string_view specifier) {
    if (number.integer == nullptr)
        throw FormatException(fmt::format("Format specifier '{}' is valid only for integers", specifier));
    return *number.integer;
}

std::string Digits(const Decimal& integer, int minimum) {
    std::string out;
    AppendMinus(out, integer);
    // The minimum counts digits, not the sign: -42 with "D5" gets three zeros and gives "-00042".
    // Zero counts as one digit because AppendIntegerPart writes a '0' for it.
    AppendZeros(out, minimum - std::max(1, integer.point));
    AppendIntegerPart(out, integer, false);
    return out;
}

std::string Hex(const FormatInteger& integer, int minimum, bool upper) {
    const int bits = integer.bytes * 8;
    // Cuts the sign extension back to the type's own width, so -1 in one byte gives FF, not
    // sixteen digits. The full-width case is split off because shifting a 64-bit value by 64 is
    // undefined.
    const std::uint64_t value = bits >= 64 ? integer.bits : integer.bits & ((std::uint64_t{1} << bits) - 1);
    std::array<char, 16> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, 16).ptr;
    std::string out;
    AppendZeros(out, minimum - static_cast<int>(end - buffer.data()));
    for (const char* c = buffer.data(); c != end; ++c) out += upper ? Upper(*c) : *c;
    return out;
}

// ---- Custom patterns ----------------------------------------------------------------------------

[[nodiscard]] bool IsPlaceholder(char c) noexcept { return c == '0' || c == '#'; }

// What a custom pattern asks for, read before any digit is written.
struct PatternLayout {
    // Both parts are views into the pattern, which must outlive the layout.
    std::string_view integerPart;
    std::string_view fractionPart;
    bool hasPoint = false;
    int integerPlaces = 0;       // '0' and '#' before the point
    int minIntegerDigits = 0;    // from the first '0' before the point
    int minDecimals = 0;         // up to the last '0' after the point
    int maxDecimals = 0;         // '0' and '#' after the point
    bool grouped = false;        // a ',' between integer placeholders
    int thousandsDivisions = 0;  // ',' ending the integer part
};

// Splits the pattern at its first '.' and counts placeholders on each side. "#,##0.0#" has four
// integer places, at least one integer digit, grouping, and one to two decimals.
PatternLayout ReadLayout(std::string_view pattern) {
    PatternLayout layout;
    const std::size_t point = pattern.find('.');
    layout.hasPoint = point != std::string_view::npos;
    layout.integerPart = pattern.substr(0, point);
    layout.fractionPart = layout.hasPoint ? pattern.substr(point + 1) : std::string_view();

    int firstZero = -1;
    bool commaPending = false;  // a ',' after a placeholder: grouping if another one follows
    for (const char c : layout.integerPart) {
        if (IsPlaceholder(c)) {
            if (c == '0' && firstZero < 0) firstZero = layout.integerPlaces;
            ++layout.integerPlaces;
            // A comma proves to be a grouping comma only when another placeholder follows, which
            // is also why the division count restarts here. In "0,," nothing follows, so both
            // commas count and the value is divided by a million.
            layout.grouped = layout.grouped || commaPending;
            layout.thousandsDivisions = 0;
            commaPending = false;
        } else if (c == ',' && layout.integerPlaces > 0) {
            commaPending = true;
            ++layout.thousandsDivisions;
        }
    }
    // A '#' after the first '0' is also forced to show: "#0#0" requires three digits.
    layout.minIntegerDigits = firstZero < 0 ? 0 : layout.integerPlaces - firstZero;

    for (const char c : layout.fractionPart) {
        if (!IsPlaceholder(c)) continue;
        ++layout.maxDecimals;
        // Likewise, a '#' before the last '0' counts as a required decimal.
        if (c == '0') layout.minDecimals = layout.maxDecimals;
    }
    return layout;
}

std::string Custom(Decimal number, std::string_view pattern) {
    const PatternLayout layout = ReadLayout(pattern);
    // Scaling comes before rounding so that the decimals belong to the scaled value: 1234 with
    // "0,.0" becomes 1.234 and then "1.2".
    if (!number.IsZero()) number.point -= 3 * layout.thousandsDivisions;
    RoundToDecimals(number, layout.maxDecimals);

    const int integerDigits = std::max(0, number.point);
    const int shownIntegerDigits = std::max(integerDigits, layout.minIntegerDigits);
    // After rounding, FractionDigits cannot exceed maxDecimals, so optional places show only
    // digits that are not trailing zeros.
    const int shownDecimals = std::max(layout.minDecimals, number.FractionDigits());

    std::string out;
    AppendMinus(out, number);
    // Integer digits by place, counted from the point: place 0 is the units.
    const auto appendPlace = [&](int place) {
        // Places above the number's own digits are padding zeros. With grouping, a comma follows
        // places 3, 6 and so on, so overflow digits are grouped too.
        out += place < integerDigits ? number.DigitAt(integerDigits - 1 - place) : '0';
        if (layout.grouped && place > 0 && place % 3 == 0) out += ',';
    };
    // Digits beyond the pattern's placeholders go where its first placeholder (or its point) is.
    const auto appendOverflow = [&] {
        // For 12345 with "00" this writes places 4, 3 and 2, "123", and the two placeholders then
        // write "45".
        for (int place = shownIntegerDigits - 1; place >= layout.integerPlaces; --place) appendPlace(place);
    };
    int placeholder = 0;
    for (const char c : layout.integerPart) {
        if (IsPlaceholder(c)) {
            if (placeholder == 0) appendOverflow();
            const int place = layout.integerPlaces - 1 - placeholder++;
            // A place beyond the shown digits writes nothing: 5 with "###" gives "5", and zero
            // with "#" gives no digit.
            if (place < shownIntegerDigits) appendPlace(place);
        } else if (c != ',') {
            out += c;
        }
    }
    if (layout.hasPoint) {
        // With no integer placeholder the digits go just before the point: 12.5 with ".00" gives
        // "12.50".
        if (layout.integerPlaces == 0) appendOverflow();
        // The point is left out when no decimal is shown: 3 with "0.#" gives "3".
        if (shownDecimals > 0) out += '.';
    }
    int decimal = 0;
    for (const char c : layout.fractionPart) {
        if (IsPlaceholder(c)) {
            if (decimal < shownDecimals) out += number.DigitAt(number.point + decimal);
            ++decimal;
        } else if (c != '.' && c != ',') {
            out += c;
        }
    }
    return out;
}

// ---- One value ----------------------------------------------------------------------------------

std::string FormatNumber(const Number& number, std::string_view specifier) {
    if (specifier.empty()) return General(number.value, number.generalDigits, 'E');
    const auto standard = ParseStandard(specifier);
    if (!standard) return Custom(number.value, specifier);

    const char letter = standard->letter;
    const auto precisionOr = [&](int fallback) { return standard->precision.value_or(fallback); };
    switch (Upper(letter)) {
        case 'N': return Fixed(number.value, precisionOr(DEFAULT_DECIMALS), true);
        case 'F': return Fixed(number.value, precisionOr(DEFAULT_DECIMALS), false);
        case 'P': return Percent(number.value, precisionOr(DEFAULT_DECIMALS));
        case 'C': return Currency(number.value, precisionOr(DEFAULT_DECIMALS));
        // The letter is passed on as typed, so "e2" writes a lower-case exponent mark.
        case 'E': return Scientific(number.value, precisionOr(DEFAULT_EXPONENT_DECIMALS), letter, 3);
        case 'G': {
            const int precision = precisionOr(0);  // "G0" means the default too
            return General(number.value, precision > 0 ? precision : number.generalDigits, letter == 'g' ? 'e' : 'E');
        }
        case 'D':
            RequireInteger(number, specifier);
            return Digits(number.value, precisionOr(0));
        case 'X': return Hex(RequireInteger(number, specifier), precisionOr(0), letter == 'X');
        default: throw FormatException(fmt::format("Unknown format specifier '{}'", specifier));
    }
}

std::string RenderInteger(const FormatInteger& integer, std::string_view specifier) {
    Decimal value = IntegerDecimal(integer);
    // 1200 is stored as "12" with point 4; a precision of 4 stays above its exponent 3, so General
    // keeps fixed notation. Zero has point 0 and needs the minimum of 1.
    const int generalDigits = std::max(1, value.point);  // "G" shows every digit of an integer
    return FormatNumber(Number{std::move(value), &integer, generalDigits}, specifier);
}

std::string RenderReal(const FormatReal& real, std::string_view specifier) {
    // NaN and the infinities have no decimal digits and must be answered before RealDecimal; their
    // specifier is not looked at.
    if (std::isnan(real.value)) return "NaN";
    if (std::isinf(real.value)) return real.value > 0 ? "Infinity" : "-Infinity";
    return FormatNumber(Number{RealDecimal(real.value), nullptr, real.isFloat ? FLOAT_DIGITS : DOUBLE_DIGITS},
                        specifier);
}

// ---- Composite text -----------------------------------------------------------------------------

// The runtime's bound on an argument index and an alignment width.
constexpr std::size_t ITEM_NUMBER_LIMIT = 1'000'000;

struct FormatItem {
    std::size_t index = 0;
    // Minimum width in characters: positive pads on the left, negative on the right, 0 not at all.
    int alignment = 0;
    std::string_view specifier;
};

[[noreturn]] void ThrowBadText(std::string_view text, std::size_t position, std::string_view problem) {
    throw FormatException(fmt::format("Invalid composite format \"{}\" at position {}: {}", text, position, problem));
}

class ItemReader {
public:
    ItemReader(std::string_view text, std::size_t open) : m_text(text), m_open(open), m_pos(open + 1) {}

    // Reads "{index[,alignment][:specifier]}" from its '{'.
    FormatItem Read() {
        // Guarantees a '}' ahead. The numbers, spaces, comma and minus read below cannot step over
        // it, so the brace search for the specifier always finds one and m_pos stays a valid
        // index.
        if (m_text.find('}', m_pos) == std::string_view::npos) ThrowBadText(m_text, m_open, "unclosed '{'");
        FormatItem item;
        item.index = ReadNumber("an argument index");
        SkipSpaces();
        if (Peek() == ',') {
            ++m_pos;
            SkipSpaces();
            const bool left = Peek() == '-';
            if (left) ++m_pos;
            const auto width = static_cast<int>(ReadNumber("an alignment width"));
            item.alignment = left ? -width : width;
            SkipSpaces();
        }
        if (Peek() == ':') {
            const std::size_t start = ++m_pos;
            // The specifier keeps everything up to the next brace, including spaces, commas and
            // further colons.
            m_pos = m_text.find_first_of("{}", start);
            if (m_text[m_pos] == '{') ThrowBadText(m_text, m_pos, "'{' inside a format specifier");
            item.specifier = m_text.substr(start, m_pos - start);
        }
        if (Peek() != '}') ThrowBadText(m_text, m_pos, "expected ',', ':' or '}'");
        ++m_pos;
        return item;
    }

    // The position just after the closing brace once Read has returned.
    [[nodiscard]] std::size_t End() const noexcept { return m_pos; }

private:
    // The '\0' past the end matches none of the characters looked for, so the reading loops stop
    // there without a bounds check.
    [[nodiscard]] char Peek() const noexcept { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }

    void SkipSpaces() noexcept {
        while (Peek() == ' ') ++m_pos;
    }

    std::size_t ReadNumber(std::string_view what) {
        const std::size_t start = m_pos;
        std::size_t value = 0;
        for (; IsDigit(Peek()); ++m_pos) {
            value = value * 10 + static_cast<std::size_t>(Peek() - '0');
            // Tested after each digit, so the value cannot overflow however many digits follow.
            if (value >= ITEM_NUMBER_LIMIT) ThrowBadText(m_text, start, fmt::format("{} is too large", what));
        }
        if (m_pos == start) ThrowBadText(m_text, start, fmt::format("expected {}", what));
        return value;
    }

    std::string_view m_text;
    std::size_t m_open;
    std::size_t m_pos;
};

// Alignment counts characters: UTF-8 continuation bytes do not widen a text.
std::size_t CharacterCount(std::string_view text) noexcept {
    // Counts the bytes that start a character: "é" is the bytes C3 A9, and A9 is skipped, so its
    // length is 1.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void AppendAligned(std::string& out, const std::string& value, int alignment) {
    const auto width = static_cast<std::size_t>(std::abs(alignment));
    const std::size_t length = CharacterCount(value);
    // A value longer than the width is written whole; the test also keeps the unsigned subtraction
    // from wrapping.
    const std::size_t padding = width > length ? width - length : 0;
    if (alignment > 0) out.append(padding, ' ');
    out += value;
    if (alignment < 0) out.append(padding, ' ');
}

}  // namespace

std::string FormatValue(const FormatArg& arg, std::string_view specifier) {
    struct Renderer {
        std::string_view specifier;
        std::string operator()(const FormatInteger& integer) const { return RenderInteger(integer, specifier); }
        std::string operator()(const FormatReal& real) const { return RenderReal(real, specifier); }
        // Booleans and text ignore the specifier.
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Renderer{specifier}, arg);
}

std::string FormatComposite(std::string_view text, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(text.size() + 8 * args.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t brace = text.find_first_of("{}", pos);
        // Without a further brace the count is still larger than what is left, so substr takes the
        // rest of the text.
        out.append(text.substr(pos, brace - pos));
        if (brace == std::string_view::npos) break;
        const char c = text[brace];
        // Doubled braces are tested before an item is read, so "{{0}}" gives the text "{0}".
        if (brace + 1 < text.size() && text[brace + 1] == c) {  // "{{" or "}}"
            out += c;
            pos = brace + 2;
            continue;
        }
        if (c == '}') ThrowBadText(text, brace, "lone '}' (a literal brace is written \"}}\")");
        ItemReader reader(text, brace);
        const FormatItem item = reader.Read();
        // Two arguments allow the indices 0 and 1; arguments that no item names are ignored.
        if (item.index >= args.size())
            ThrowBadText(text, brace, fmt::format("argument index {} with {} argument(s)", item.index, args.size()));
        // For "{0,6:F1}" and 2.25 the value rounds to "2.3" and gets three spaces in front.
        AppendAligned(out, FormatValue(args[item.index], item.specifier), item.alignment);
        pos = reader.End();
    }
    return out;
}

}  // namespace ZRCore::detail
