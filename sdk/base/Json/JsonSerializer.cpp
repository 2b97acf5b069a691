// Sections: tokens and character classes, UTF-8, number runs, Reader, Writer, the public calls.

#include "sdk/base/Json/JsonSerializer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZRCore::Utils {
namespace {

// Token codes as the reader numbers them.
enum Token : int {
    TOKEN_NONE = 0,
    TOKEN_CURLY_OPEN = 1,
    TOKEN_CURLY_CLOSE = 2,
    TOKEN_SQUARED_OPEN = 3,
    TOKEN_SQUARED_CLOSE = 4,
    TOKEN_COLON = 5,
    TOKEN_COMMA = 6,
    TOKEN_STRING = 7,
    TOKEN_NUMBER = 8,
    TOKEN_TRUE = 9,
    TOKEN_FALSE = 10,
    TOKEN_NULL = 11,
};

// Initial capacity of the text being written.
constexpr std::size_t BUILDER_CAPACITY = 2000;

struct Keyword {
    std::string_view text;
    Token token;
};
constexpr Keyword KEYWORDS[] = {{"true", TOKEN_TRUE}, {"false", TOKEN_FALSE}, {"null", TOKEN_NULL}};

// Characters a token takes: a keyword's length, else one.
[[nodiscard]] constexpr std::size_t TokenLength(Token token) noexcept {
    for (const auto& keyword : KEYWORDS) {
        if (keyword.token == token) return keyword.text.size();
    }
    return token == TOKEN_NONE ? 0 : 1;
}

// Two-character escapes: the letter after the backslash and the character it stands for. The
// writer leaves the slash unescaped.
struct ShortEscape {
    char letter;
    char character;
};
constexpr ShortEscape SHORT_ESCAPES[] = {{'"', '"'},  {'\\', '\\'}, {'/', '/'},  {'b', '\b'},
                                         {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'}};

[[nodiscard]] constexpr bool IsWhitespace(char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
[[nodiscard]] constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }
[[nodiscard]] constexpr bool IsSign(char c) noexcept { return c == '+' || c == '-'; }
// A number is the longest run of "0123456789+-.eE".
[[nodiscard]] constexpr bool IsNumberCharacter(char c) noexcept {
    return IsDigit(c) || IsSign(c) || c == '.' || c == 'e' || c == 'E';
}
// What the reader's scans look for in a byte, one table lookup a byte.
enum CharacterClass : std::uint8_t {
    CLASS_WHITESPACE = 1,
    CLASS_NUMBER = 2,
    CLASS_STRING_STOP = 4,
    // A point or an exponent's letter: the number is a float.
    CLASS_FLOAT_MARK = 8,
};
constexpr auto CHARACTER_CLASSES = [] {
    std::array<std::uint8_t, 256> classes{};
    for (std::size_t unit = 0; unit < classes.size(); ++unit) {
        const auto c = static_cast<char>(unit);
        if (IsWhitespace(c)) classes[unit] |= CLASS_WHITESPACE;
        if (IsNumberCharacter(c)) classes[unit] |= CLASS_NUMBER;
        if (c == '"' || c == '\\') classes[unit] |= CLASS_STRING_STOP;
        if (c == '.' || c == 'e' || c == 'E') classes[unit] |= CLASS_FLOAT_MARK;
    }
    return classes;
}();
[[nodiscard]] constexpr bool IsOfClass(char c, CharacterClass characterClass) noexcept {
    return (CHARACTER_CLASSES[static_cast<unsigned char>(c)] & characterClass) != 0;
}
[[nodiscard]] constexpr bool IsContinuationByte(char c) noexcept {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
[[nodiscard]] constexpr bool IsHighSurrogate(std::uint32_t unit) noexcept { return unit >> 10 == 0x36; }
[[nodiscard]] constexpr bool IsLowSurrogate(std::uint32_t unit) noexcept { return unit >> 10 == 0x37; }

[[nodiscard]] bool AllDigits(std::string_view text) noexcept { return std::all_of(text.begin(), text.end(), IsDigit); }

[[nodiscard]] int HexDigit(char c) noexcept {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

struct DecodedCharacter {
    char32_t codePoint;
    std::size_t length;
};

// The UTF-8 sequence starting at text[at]; a byte that starts no valid sequence (overlong forms and
// encoded surrogates included) reads as U+FFFD of length 1, as a UTF-16 text could hold nothing else.
[[nodiscard]] DecodedCharacter DecodeUtf8(std::string_view text, std::size_t at) noexcept {
    constexpr DecodedCharacter invalid{0xFFFD, 1};
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() - at < length) return invalid;
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuationByte(text[at + i])) return invalid;
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return invalid;
    }
    return {codePoint, length};
}

struct SignedDigits {
    bool negative;
    std::string_view digits;
};

// Splits an optional leading sign off the text.
[[nodiscard]] constexpr SignedDigits SplitSign(std::string_view text) noexcept {
    if (text.empty() || !IsSign(text.front())) return {false, text};
    return {text.front() == '-', text.substr(1)};
}

// An integer run: an optional leading sign and digits. Its length in characters picks the type.
[[nodiscard]] bool ParseInteger(std::string_view run, JsonValue& out) noexcept {
    constexpr std::uint64_t longLimit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    const auto [negative, digits] = SplitSign(run);
    if (digits.empty()) return false;
    std::uint64_t magnitude = 0;
    for (const char c : digits) {
        if (!IsDigit(c)) return false;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (longLimit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative && magnitude == longLimit) return false;
    const auto value = static_cast<std::int64_t>(negative ? ~magnitude + 1 : magnitude);
    // Up to 9 characters always fit; 10 or 11 are narrowed when they fit; 12 or more stay 64-bit.
    const bool narrow =
        run.size() <= 11 && magnitude <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (narrow) {
        out = static_cast<std::int32_t>(value);
    } else {
        out = value;
    }
    return true;
}

// The decimal exponent of the first significant digit of whole.fraction: 12.5 gives 1, 0.05 gives -2.
[[nodiscard]] std::int64_t LeadingExponent(std::string_view whole, std::string_view fraction) noexcept {
    const std::size_t wholeStart = whole.find_first_not_of('0');
    if (wholeStart != std::string_view::npos) return static_cast<std::int64_t>(whole.size() - wholeStart) - 1;
    const std::size_t fractionStart = std::min(fraction.find_first_not_of('0'), fraction.size());
    return -static_cast<std::int64_t>(fractionStart) - 1;
}

// A signed exponent, saturated far beyond any float so that huge texts cannot overflow it.
[[nodiscard]] bool ParseExponent(std::string_view text, std::int64_t& power) noexcept {
    constexpr std::int64_t saturation = 100'000'000'000'000'000;
    const auto [negative, digits] = SplitSign(text);
    if (digits.empty() || !AllDigits(digits)) return false;
    power = 0;
    for (const char c : digits) power = std::min(power * 10 + (c - '0'), saturation);
    if (negative) power = -power;
    return true;
}

// A run with a point or an exponent: digits with at most one point, an optional exponent, and one
// optional sign before or after it all. Beyond the float range it rounds to an infinity or to zero.
[[nodiscard]] bool ParseFloat(std::string_view run, JsonValue& out) noexcept {
    bool negative = false;
    if (IsSign(run.front())) {
        negative = run.front() == '-';
        run.remove_prefix(1);
    } else if (IsSign(run.back())) {
        negative = run.back() == '-';
        run.remove_suffix(1);
    }
    // Searched with find_if: a find_first_of over a set searches the set once for every character.
    const auto exponentAt =
        static_cast<std::size_t>(std::find_if(run.begin(), run.end(), [](char c) { return c == 'e' || c == 'E'; }) - run.begin());
    const std::string_view mantissa = run.substr(0, exponentAt);
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    if (whole.size() + fraction.size() == 0 || !AllDigits(whole) || !AllDigits(fraction)) return false;
    std::int64_t power = 0;
    if (exponentAt != run.size() && !ParseExponent(run.substr(exponentAt + 1), power)) return false;

    float value = 0.0f;
    const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), value);
    if (error == std::errc::result_out_of_range) {
        value = LeadingExponent(whole, fraction) + power >= 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (error != std::errc() || end != run.data() + run.size()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

// From this many elements on, a container alone on its stack takes the stack's storage itself:
// moving so many elements costs more than the spare room it gets, which is no more than a
// vector grown one element at a time would keep.
constexpr std::size_t STACK_TAKEOVER_SIZE = 4096;

// The elements from `first` to the top of the stack, moved off it into a container of their own
// of exactly their number (or of the stack's storage, see STACK_TAKEOVER_SIZE).
template <typename T>
[[nodiscard]] std::vector<T> TakeFrom(std::vector<T>& stack, std::size_t first) {
    if (first == 0 && stack.size() >= STACK_TAKEOVER_SIZE) return std::exchange(stack, {});
    const auto from = stack.begin() + static_cast<std::ptrdiff_t>(first);
    std::vector<T> taken(std::make_move_iterator(from), std::make_move_iterator(stack.end()));
    stack.erase(from, stack.end());
    return taken;
}

// Reads one document. The elements of the containers still open wait on two stacks that the whole
// document shares, and each container is built when it closes, at its exact size and, for an
// object, with its key index built once: no container grows element by element.
class Reader {
public:
    explicit Reader(std::string_view text) noexcept : m_text(text) {}

    // Reads the top-level value; whatever follows it is ignored.
    [[nodiscard]] bool ReadValue(JsonValue& out) { return ParseValue(out, 0); }

private:
    [[nodiscard]] bool AtEnd() const noexcept { return m_pos == m_text.size(); }

    void SkipWhitespace() noexcept {
        while (!AtEnd() && IsOfClass(m_text[m_pos], CLASS_WHITESPACE)) ++m_pos;
    }

    // One character: a whole UTF-8 sequence.
    void SkipCharacter() noexcept {
        if (AtEnd()) return;
        ++m_pos;
        while (!AtEnd() && IsContinuationByte(m_text[m_pos])) ++m_pos;
    }

    // The next token, after skipping whitespace, without consuming it.
    [[nodiscard]] Token LookAhead() noexcept {
        SkipWhitespace();
        if (AtEnd()) return TOKEN_NONE;
        const char c = m_text[m_pos];
        switch (c) {
            case '{':
                return TOKEN_CURLY_OPEN;
            case '}':
                return TOKEN_CURLY_CLOSE;
            case '[':
                return TOKEN_SQUARED_OPEN;
            case ']':
                return TOKEN_SQUARED_CLOSE;
            case ':':
                return TOKEN_COLON;
            case ',':
                return TOKEN_COMMA;
            case '"':
                return TOKEN_STRING;
            case '-':
                return TOKEN_NUMBER;
            default:
                break;
        }
        if (IsDigit(c)) return TOKEN_NUMBER;
        const std::string_view rest = m_text.substr(m_pos);
        for (const auto& keyword : KEYWORDS) {
            if (keyword.text.front() == c && rest.starts_with(keyword.text)) return keyword.token;
        }
        return TOKEN_NONE;
    }

    // Consumes the punctuation or keyword token that LookAhead answered.
    void Consume(Token token) noexcept { m_pos += TokenLength(token); }

    // depth counts the containers around the value.
    [[nodiscard]] bool ParseValue(JsonValue& out, int depth) {
        const Token token = LookAhead();
        switch (token) {
            case TOKEN_CURLY_OPEN:
                return ParseObject(out, depth + 1);
            case TOKEN_SQUARED_OPEN:
                return ParseArray(out, depth + 1);
            case TOKEN_STRING:
                return ParseStringValue(out);
            case TOKEN_NUMBER:
                return ParseNumber(out);
            case TOKEN_TRUE:
                out = true;
                break;
            case TOKEN_FALSE:
                out = false;
                break;
            case TOKEN_NULL:
                out = nullptr;
                break;
            default:
                return false;
        }
        Consume(token);
        return true;
    }

    [[nodiscard]] bool ParseObject(JsonValue& out, int depth) {
        if (depth > JsonSerializer::MAX_DEPTH) return false;
        Consume(TOKEN_CURLY_OPEN);
        const std::size_t first = m_members.size();
        for (;;) {
            switch (const Token token = LookAhead()) {
                case TOKEN_COMMA:
                    Consume(token);
                    break;
                case TOKEN_NONE:
                    return false;
                case TOKEN_CURLY_CLOSE:
                    Consume(token);
                    // A repeated name keeps its last value, at the place of its first.
                    out = JsonObject(TakeFrom(m_members, first));
                    return true;
                default: {
                    std::string_view name;
                    if (!ParseString(name) || LookAhead() != TOKEN_COLON) return false;
                    Consume(TOKEN_COLON);
                    JsonMember member{name, nullptr};
                    // Read aside: the stack may move while the value's own elements are read.
                    if (!ParseValue(member.value, depth)) return false;
                    m_members.push_back(std::move(member));
                }
            }
        }
    }

    [[nodiscard]] bool ParseArray(JsonValue& out, int depth) {
        if (depth > JsonSerializer::MAX_DEPTH) return false;
        Consume(TOKEN_SQUARED_OPEN);
        const std::size_t first = m_values.size();
        for (;;) {
            switch (const Token token = LookAhead()) {
                case TOKEN_COMMA:
                    Consume(token);
                    break;
                case TOKEN_NONE:
                    return false;
                case TOKEN_SQUARED_CLOSE:
                    Consume(token);
                    out = TakeFrom(m_values, first);
                    return true;
                default: {
                    JsonValue element;
                    if (!ParseValue(element, depth)) return false;
                    m_values.push_back(std::move(element));
                }
            }
        }
    }

    [[nodiscard]] bool ParseStringValue(JsonValue& out) {
        std::string_view text;
        if (!ParseString(text)) return false;
        out = std::string(text);
        return true;
    }

    // The character taken as the opening quote is whatever stands there. The text is a view of the
    // document when it holds no escape, else of the reader's own copy, valid until the next string.
    [[nodiscard]] bool ParseString(std::string_view& text) {
        SkipWhitespace();
        SkipCharacter();
        const std::size_t start = m_pos;
        SkipPlainRun();
        if (AtEnd()) return false;
        if (m_text[m_pos] == '"') {
            text = m_text.substr(start, m_pos++ - start);
            return true;
        }
        m_unescaped.assign(m_text.substr(start, m_pos - start));
        for (;;) {
            ++m_pos;  // the backslash
            if (!ParseEscape(m_unescaped)) return false;
            const std::size_t runStart = m_pos;
            SkipPlainRun();
            m_unescaped.append(m_text.substr(runStart, m_pos - runStart));
            if (AtEnd()) return false;
            if (m_text[m_pos] == '"') {
                ++m_pos;
                text = m_unescaped;
                return true;
            }
        }
    }

    // Up to the next quote or backslash, or the end.
    void SkipPlainRun() noexcept {
        while (!AtEnd() && !IsOfClass(m_text[m_pos], CLASS_STRING_STOP)) ++m_pos;
    }

    // After a backslash.
    [[nodiscard]] bool ParseEscape(std::string& out) {
        if (AtEnd()) return false;
        const char letter = m_text[m_pos];
        if (letter == 'u') {
            ++m_pos;
            return ParseUnicodeEscape(out);
        }
        const auto* escape = std::find_if(std::begin(SHORT_ESCAPES), std::end(SHORT_ESCAPES),
                                          [letter](const ShortEscape& e) { return e.letter == letter; });
        if (escape == std::end(SHORT_ESCAPES)) {
            SkipCharacter();  // dropped together with its backslash
            return true;
        }
        out += escape->character;
        ++m_pos;
        return true;
    }

    // After "\u". A high surrogate takes the digits of its low partner two characters further on.
    [[nodiscard]] bool ParseUnicodeEscape(std::string& out) {
        std::uint32_t unit = 0;
        if (!ParseHexUnit(unit)) return false;
        if (IsHighSurrogate(unit)) {
            SkipCharacter();
            SkipCharacter();
            std::uint32_t low = 0;
            if (!ParseHexUnit(low) || !IsLowSurrogate(low)) return false;
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            return true;
        }
        if (IsLowSurrogate(unit)) return false;
        AppendUtf8(out, unit);
        return true;
    }

    [[nodiscard]] bool ParseHexUnit(std::uint32_t& unit) noexcept {
        if (m_text.size() - m_pos < 4) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(m_text[m_pos++]);
            if (digit < 0) return false;
            unit = (unit << 4) | static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    [[nodiscard]] bool ParseNumber(JsonValue& out) noexcept {
        const std::size_t start = m_pos;
        // The classes of the run's characters together.
        std::uint8_t classes = 0;
        for (; !AtEnd(); ++m_pos) {
            const std::uint8_t characterClasses = CHARACTER_CLASSES[static_cast<unsigned char>(m_text[m_pos])];
            if ((characterClasses & CLASS_NUMBER) == 0) break;
            classes |= characterClasses;
        }
        const std::string_view run = m_text.substr(start, m_pos - start);
        // An exponent alone makes a float: the writer writes 1E-05 and 1E+16, and a refusal would lose the document.
        return (classes & CLASS_FLOAT_MARK) != 0 ? ParseFloat(run, out) : ParseInteger(run, out);
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    // The elements read so far of every array and object still open, innermost on top.
    std::vector<JsonValue> m_values;
    std::vector<JsonMember> m_members;
    // The text of the latest string that held an escape.
    std::string m_unescaped;
};

// Writes onto the end of the text it is given. It owns the text while it writes: a text reached
// through a reference is reloaded after every character stored, which made large documents slower.
class Writer {
public:
    explicit Writer(std::string text) noexcept : m_text(std::move(text)) {}

    // level is the indentation level of pretty objects.
    [[nodiscard]] bool Write(const JsonValue& value, bool pretty, int level) {
        return value.Visit([&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                m_text += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                m_text += held ? "true" : "false";
            } else if constexpr (std::is_integral_v<T>) {
                WriteInteger(held);
            } else if constexpr (std::is_floating_point_v<T>) {
                WriteNumber(held);
            } else if constexpr (std::is_same_v<T, std::string>) {
                WriteString(held);
            } else if constexpr (std::is_same_v<T, JsonArray>) {
                return WriteArray(held);
            } else {
                return WriteObject(held, pretty, level);
            }
            return true;
        });
    }

    [[nodiscard]] bool WriteObject(const JsonObject& object, bool pretty, int level) {
        if (!Enter()) return false;
        if (!(pretty ? WritePrettyMembers(object, level) : WriteCompactMembers(object))) return false;
        Leave();
        return true;
    }

    [[nodiscard]] std::string Take() noexcept { return std::move(m_text); }

private:
    // Every integer below 10^15 has the same text as its double in the 15-digit format; larger
    // ones go through the double, so that they lose their last digits exactly as a double would.
    void WriteInteger(std::int64_t value) {
        constexpr std::int64_t exact = 1'000'000'000'000'000;
        if (value <= -exact || value >= exact) {
            WriteNumber(static_cast<double>(value));
            return;
        }
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        m_text.append(buffer, end);
    }

    // General format with 15 significant digits, "E" and a signed exponent of two digits or more.
    void WriteNumber(double value) {
        if (!std::isfinite(value)) {
            // The general format would give "NaN" or "Infinity", which no JSON reader (this one
            // included) takes back: the stored bucket or batch around it would be lost.
            m_text += "null";
            return;
        }
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
        std::replace(buffer, end, 'e', 'E');
        m_text.append(buffer, end);
    }

    void WriteString(std::string_view text) {
        m_text += '"';
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = PlainRunEnd(text, at);
            m_text.append(text.substr(at, end - at));
            at = end < text.size() ? WriteEscape(text, end) : end;
        }
        m_text += '"';
    }

    // The end of the run of plain characters from text[at] on.
    [[nodiscard]] static std::size_t PlainRunEnd(std::string_view text, std::size_t at) noexcept {
        // Eight bytes a step while they are all plain: keys and values rarely hold anything else.
        for (std::uint64_t word = 0; text.size() - at >= sizeof word; at += sizeof word) {
            std::memcpy(&word, text.data() + at, sizeof word);
            if (!AllPlain(word)) break;
        }
        while (at < text.size() && IsPlain(text[at])) ++at;
        return at;
    }

    [[nodiscard]] static constexpr bool IsPlain(char c) noexcept {
        const auto unit = static_cast<unsigned char>(c);
        return unit >= 0x20 && unit < 0x7F && c != '"' && c != '\\';
    }

    // IsPlain of each of the word's eight bytes at once. Each test finds whether some byte matches,
    // which is all the scan needs.
    [[nodiscard]] static constexpr bool AllPlain(std::uint64_t word) noexcept {
        constexpr std::uint64_t ones = 0x0101'0101'0101'0101;
        constexpr std::uint64_t highs = ones * 0x80;
        const auto hasZeroByte = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
        const std::uint64_t below20 = (word - ones * 0x20) & ~word & highs;
        const std::uint64_t above7E = ((word + ones) | word) & highs;
        return (below20 | above7E | hasZeroByte(word ^ (ones * '"')) | hasZeroByte(word ^ (ones * '\\'))) == 0;
    }

    // Writes the escape of the character at text[at]; answers the position after it.
    std::size_t WriteEscape(std::string_view text, std::size_t at) {
        const char c = text[at];
        const auto* escape = std::find_if(std::begin(SHORT_ESCAPES), std::end(SHORT_ESCAPES),
                                          [c](const ShortEscape& e) { return e.character == c; });
        if (escape != std::end(SHORT_ESCAPES)) {
            const char pair[] = {'\\', escape->letter};
            m_text.append(pair, sizeof pair);
            return at + 1;
        }
        if (static_cast<unsigned char>(c) < 0x80) {  // another control character, or DEL
            WriteUnit(static_cast<unsigned char>(c));
            return at + 1;
        }
        const auto [codePoint, length] = DecodeUtf8(text, at);
        if (codePoint < 0x10000) {
            WriteUnit(codePoint);
        } else {
            WriteUnit(0xD800 + ((codePoint - 0x10000) >> 10));
            WriteUnit(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
        }
        return at + length;
    }

    // One UTF-16 unit as \u and four lower-case hexadecimal digits.
    void WriteUnit(char32_t unit) {
        constexpr char hex[] = "0123456789abcdef";
        const char escape[] = {
            '\\', 'u', hex[(unit >> 12) & 0xF], hex[(unit >> 8) & 0xF], hex[(unit >> 4) & 0xF], hex[unit & 0xF]};
        m_text.append(escape, sizeof escape);
    }

    [[nodiscard]] bool WriteArray(const JsonArray& array) {
        if (!Enter()) return false;
        m_text += '[';
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i > 0) m_text += ", ";
            if (!Write(array[i], false, 0)) return false;
        }
        m_text += ']';
        Leave();
        return true;
    }

    [[nodiscard]] bool WriteCompactMembers(const JsonObject& object) {
        m_text += '{';
        bool first = true;
        for (const auto& [key, value] : object) {
            if (!first) m_text += ", ";
            first = false;
            WriteString(key);
            m_text += ':';
            if (!Write(value, false, 0)) return false;
        }
        m_text += '}';
        return true;
    }

    [[nodiscard]] bool WritePrettyMembers(const JsonObject& object, int level) {
        std::vector<const JsonMember*> members;
        members.reserve(object.Count());
        for (const auto& member : object) members.push_back(&member);
        std::sort(members.begin(), members.end(),
                  [](const JsonMember* a, const JsonMember* b) { return a->key.View() < b->key.View(); });

        const std::size_t indent = 3 * static_cast<std::size_t>(level);
        m_text += "{\n";
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0) m_text += ",\n";
            m_text.append(indent + 3, ' ');
            WriteString(members[i]->key);
            m_text += ": ";
            if (!Write(members[i]->value, true, level + 1)) return false;
        }
        m_text += '\n';
        m_text.append(indent, ' ');
        m_text += '}';
        return true;
    }

    [[nodiscard]] bool Enter() noexcept { return ++m_depth <= JsonSerializer::MAX_DEPTH; }
    void Leave() noexcept { --m_depth; }

    std::string m_text;
    int m_depth = 0;
};

// Runs write on a writer over out, which moves in and back out; a refused value leaves out as it was.
template <typename Write>
bool AppendWith(std::string& out, Write write) {
    const std::size_t start = out.size();
    Writer writer(std::move(out));
    const bool written = write(writer);
    out = writer.Take();
    if (!written) out.resize(start);
    return written;
}

}  // namespace

JsonValue JsonSerializer::JsonDecode(std::optional<std::string_view> text) {
    bool success = true;
    return JsonDecode(text, success);
}

JsonValue JsonSerializer::JsonDecode(std::optional<std::string_view> text, bool& success) {
    success = true;
    if (!text) return nullptr;
    JsonValue value;
    if (Reader(*text).ReadValue(value)) return value;
    success = false;
    return nullptr;
}

std::optional<std::string> JsonSerializer::JsonEncode(const JsonValue& value, bool isPretty) {
    std::string text;
    text.reserve(BUILDER_CAPACITY);
    if (!JsonEncode(value, text, isPretty)) return std::nullopt;
    return text;
}

bool JsonSerializer::JsonEncode(const JsonValue& value, std::string& out, bool isPretty) {
    return AppendWith(out, [&](Writer& writer) { return writer.Write(value, isPretty, 0); });
}

bool JsonSerializer::JsonEncode(const JsonObject& object, std::string& out, bool isPretty) {
    return AppendWith(out, [&](Writer& writer) { return writer.WriteObject(object, isPretty, 0); });
}

}  // namespace ZRCore::Utils
