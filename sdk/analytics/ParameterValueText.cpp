/*
 * Turns a parameter value into text by the type it holds: simple types are written directly, and
 * whatever is left goes through the JSON encoder.
 */
#include "sdk/analytics/ParameterValueText.h"

#include <charconv>
#include <concepts>
#include <cstdint>

#include "platform/engine/Overloaded.h"
#include "sdk/base/Json/JsonSerializer.h"

namespace ZRAnalytics::Analytics {

namespace {

template <typename T>
std::string Shortest(T number) {
    // The shortest form of a double takes at most 24 characters, as in -1.7976931348623157e+308,
    // so 64 leave ample room.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

std::string ParameterValueText::Of(const ParameterValue& value) {
    return value.Visit(engine::Overloaded{
        [](std::nullptr_t) { return std::string("null"); },
        [](bool flag) { return std::string(flag ? "True" : "False"); },
        [](std::int32_t number) { return std::to_string(number); },
        [](std::int64_t number) { return std::to_string(number); },
        [](float number) { return Shortest(number); },
        [](double number) { return Shortest(number); },
        [](const std::string& text) { return text; },
        [&value](const auto&) {
            // Types with no handler of their own land here; one that cannot be encoded gives an
            // empty text.
            return ZRCore::Utils::JsonSerializer::JsonEncode(value).value_or(std::string());
        },
    });
}

}  // namespace ZRAnalytics::Analytics
