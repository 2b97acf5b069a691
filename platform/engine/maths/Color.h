#pragma once
// Colours with float channels (Color) and byte channels (Color32), and the HTML colour text of
// the engine's colour utility ("#RRGGBB" and the like, and a few colour names).

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // All channels 0, transparent black, as the engine's default colour.
    constexpr Color() noexcept = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) noexcept
        : r(red), g(green), b(blue), a(alpha) {}
    // Each byte over 255.
    explicit Color(const Color32& bytes) noexcept;

    [[nodiscard]] static constexpr Color white() noexcept { return {1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color black() noexcept { return {0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Color red() noexcept { return {1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Color green() noexcept { return {0.0f, 1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Color blue() noexcept { return {0.0f, 0.0f, 1.0f}; }
    // The engine's yellow is not (1, 1, 0) but the bytes (255, 235, 4).
    [[nodiscard]] static constexpr Color yellow() noexcept { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f}; }
    [[nodiscard]] static constexpr Color cyan() noexcept { return {0.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color magenta() noexcept { return {1.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color gray() noexcept { return {0.5f, 0.5f, 0.5f}; }
    [[nodiscard]] static constexpr Color grey() noexcept { return gray(); }
    [[nodiscard]] static constexpr Color clear() noexcept { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // The perceived brightness of the colour channels.
    [[nodiscard]] float grayscale() const noexcept;

    // t is clamped to [0, 1].
    [[nodiscard]] static Color Lerp(const Color& a, const Color& b, float t) noexcept;
    [[nodiscard]] static Color LerpUnclamped(const Color& a, const Color& b, float t) noexcept;

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal, either case; alpha opaque when
    // absent) or a colour name of the engine's list (either case). Answers false and leaves
    // color unchanged for any other text.
    [[nodiscard]] static bool TryParseHtmlString(std::string_view text, Color& color);
    // Upper-case hexadecimal "RRGGBB" / "RRGGBBAA" without '#'; channels outside [0, 1] are clamped.
    [[nodiscard]] static std::string ToHtmlStringRGB(const Color& color);
    [[nodiscard]] static std::string ToHtmlStringRGBA(const Color& color);

    friend constexpr Color operator+(const Color& x, const Color& y) noexcept {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) noexcept {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, const Color& y) noexcept {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(const Color& x, float s) noexcept { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator*(float s, const Color& x) noexcept { return x * s; }
    friend constexpr Color operator/(const Color& x, float s) noexcept { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
    // Approximate, as the engine's: equal when the four channels, taken as a vector, lie less
    // than 1e-5 apart.
    friend bool operator==(const Color& x, const Color& y) noexcept;
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() noexcept = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) noexcept
        : r(red), g(green), b(blue), a(alpha) {}
    // Each channel clamped to [0, 1], times 255, rounded half to even.
    explicit Color32(const Color& color) noexcept;

    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
