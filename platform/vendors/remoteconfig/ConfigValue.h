#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace vendors::remoteconfig {

// A value of the remote configuration, stored as text, and the service's conversions of it. A
// text that does not convert answers the type's zero (false, 0), as the service does.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : m_text(std::move(text)) {}

    [[nodiscard]] const std::string& AsText() const noexcept { return m_text; }
    // "1", "true", "t", "yes", "y" and "on", in any letter case, are true.
    [[nodiscard]] bool AsBool() const noexcept;
    // The whole text as a number.
    [[nodiscard]] double AsDouble() const noexcept;
    // The whole text as an integer, or the whole part of a number that fits in 64 bits.
    [[nodiscard]] std::int64_t AsLong() const noexcept;

private:
    std::string m_text;
};

}  // namespace vendors::remoteconfig
