/*
 * Splits the text at its dots and turns each piece into a number, giving up with nullopt at the
 * first piece that breaks the form.
 */
#include "sdk/settings/Version.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace ZRFirebase {

namespace {

// Digits only: from_chars alone would take a leading '-'.
[[nodiscard]] std::optional<std::int64_t> ParseComponent(std::string_view text) noexcept {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Version> Version::Parse(std::string_view text) noexcept {
    Version version;
    std::size_t count = 0;
    for (;;) {
        // With 1.2.3.4.5 the fifth round ends here, before the index could pass the array.
        if (count == version.m_components.size()) return std::nullopt;
        const std::size_t dot = text.find('.');
        // Without a dot, substr takes the whole rest. A trailing or doubled dot gives an empty
        // piece, which is refused.
        const auto component = ParseComponent(text.substr(0, dot));
        if (!component) return std::nullopt;
        version.m_components[count++] = *component;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (count < 2) return std::nullopt;
    return version;
}

}  // namespace ZRFirebase
