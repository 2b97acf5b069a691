#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ZRFirebase {

// A version of two to four "."-separated non-negative decimal components (major, minor, build,
// revision), compared component by component; an absent build or revision is lower than any
// present one, so 2.0.6 < 2.0.6.0.
class Version {
public:
    // None for any other text: fewer than two or more than four components, or a component that is
    // empty, not all digits or beyond 32 bits.
    [[nodiscard]] static std::optional<Version> Parse(std::string_view text) noexcept;

    friend auto operator<=>(const Version&, const Version&) = default;

private:
    static constexpr std::int64_t ABSENT = -1;

    std::array<std::int64_t, 4> m_components{ABSENT, ABSENT, ABSENT, ABSENT};
};

}  // namespace ZRFirebase
