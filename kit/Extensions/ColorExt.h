#pragma once
// Colour helpers.

#include <string>

#include "platform/engine/maths/Color.h"

namespace ZRGameplay {

class ColorExt {
public:
    ColorExt() = delete;

    // "#RRGGBBAA" in upper-case hexadecimal, each channel clamped to [0, 1] and rounded to a byte.
    [[nodiscard]] static std::string ToHtml(const engine::Color& c);
};

}  // namespace ZRGameplay
