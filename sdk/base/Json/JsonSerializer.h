#pragma once
// The SDK's own JSON reader and writer, with its own number typing and leniency. Save buckets,
// the localisation tables, the crash-report keys and the analytics records go through it, so its
// rules decide the stored type of every number that comes back from a save.
//
// Reading (text is UTF-8; \u escapes become UTF-8):
//   - whitespace is space, tab, line feed and carriage return only;
//   - commas inside objects and arrays are optional and may lead, repeat or trail;
//   - a member name is read from the character after the one taken as its opening quote, whatever
//     that character is;
//   - an unknown escape drops the backslash and its character; a \u high surrogate must be
//     followed, two characters on, by the four digits of a low surrogate; a lone low surrogate fails;
//   - a number is the longest run of "0123456789+-.eE". With a point or an exponent it is a 32-bit
//     float (a sign may stand before or after it; beyond the float range it becomes an infinity or
//     zero). Otherwise its length decides, sign included: up to 9 characters a 32-bit int, 10 or 11
//     a 64-bit int narrowed to 32 bits when its magnitude is at most 2147483647, 12 or more a 64-bit int;
//   - whatever follows the top-level value is ignored;
//   - containers nested deeper than MAX_DEPTH fail, like any malformed text, so no input can
//     exhaust the stack.
//
// Writing:
//   - numbers as a double in the general format with 15 significant digits ("2.5", "1E-05",
//     "1E+16"); infinities and NaN as null, since no JSON reader (ours included) reads them back;
//   - text with \b \f \n \r \t \" \\ and every other unit outside 0x20..0x7E as lower-case \u
//     escapes of UTF-16 units; bytes that are not UTF-8 are written as U+FFFD;
//   - compact: objects in member order as {"a":1, "b":2}, arrays as [1, 2];
//   - pretty: objects with sorted keys, one member a line, three blanks per level; arrays, and
//     everything inside them, stay compact;
//   - a value nested deeper than MAX_DEPTH is refused, so everything written can be read back.
//
// No state: any thread may read and write at the same time.

#include <optional>
#include <string>
#include <string_view>

#include "sdk/base/Json/JsonValue.h"

namespace ZRCore::Utils {

class JsonSerializer {
public:
    JsonSerializer() = delete;

    // The deepest nesting of objects and arrays that is read and written (the top-level container is 1).
    static constexpr int MAX_DEPTH = 512;

    // The value read from the text; null when the text is absent or not well-formed.
    [[nodiscard]] static JsonValue JsonDecode(std::optional<std::string_view> text);
    // The same; success is set to true first, then to false on a failure (an absent text is no failure).
    [[nodiscard]] static JsonValue JsonDecode(std::optional<std::string_view> text, bool& success);
    // The JSON text of the value; nothing when it nests deeper than MAX_DEPTH.
    [[nodiscard]] static std::optional<std::string> JsonEncode(const JsonValue& value, bool isPretty = false);
    // The same text appended to out, so that many values can share one buffer; false, with out as
    // it was, when the value nests deeper than MAX_DEPTH.
    [[nodiscard]] static bool JsonEncode(const JsonValue& value, std::string& out, bool isPretty = false);
    // An object written where it stands, without boxing a copy of it.
    [[nodiscard]] static bool JsonEncode(const JsonObject& object, std::string& out, bool isPretty = false);
};

}  // namespace ZRCore::Utils
