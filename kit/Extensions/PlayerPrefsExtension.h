#pragma once
// 64-bit and boolean values on the engine's preferences store: a 64-bit value is kept as its
// decimal text, a boolean as the int 1 or 0. Main thread only.

#include <cstdint>
#include <string_view>

namespace ZRGameplay {

class PlayerPrefsExtension {
public:
    PlayerPrefsExtension() = delete;

    // The default when the key is missing or its text is not a whole 64-bit decimal integer.
    [[nodiscard]] static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetBool(std::string_view key, bool value);
    // True only when the int under the key is exactly 1.
    [[nodiscard]] static bool GetBool(std::string_view key, bool defaultValue);
};

}  // namespace ZRGameplay
