#pragma once
// Text helpers.

#include <string>
#include <string_view>

#include "platform/engine/maths/Color.h"

namespace ZRGameplay {

class StringExt {
public:
    // How texts are compared: byte by byte, or with ASCII letters of either case alike.
    enum class Comparison { Ordinal, OrdinalIgnoreCase };

    StringExt() = delete;

    // "#RRGGBB" (opaque) or "#RRGGBBAA"; any other text, or one with a pair that is not
    // hexadecimal (logged), gives opaque white.
    [[nodiscard]] static engine::Color ColorFromHtml(std::string_view hexString);
    // Without one leading (trailing) occurrence of trim, when s has one.
    [[nodiscard]] static std::string TrimStart(std::string_view s, std::string_view trim, Comparison compare);
    [[nodiscard]] static std::string TrimEnd(std::string_view s, std::string_view trim, Comparison compare);

private:
    [[nodiscard]] static bool Equal(std::string_view a, std::string_view b, Comparison compare) noexcept;
};

}  // namespace ZRGameplay
