#include "kit/Extensions/PlayerPrefsExtension.h"

#include <charconv>
#include <string>
#include <system_error>

#include "platform/engine/PlayerPrefs.h"

namespace ZRGameplay {

std::int64_t PlayerPrefsExtension::GetLong(std::string_view key, std::int64_t defaultValue) {
    const std::string text = engine::PlayerPrefs::GetString(key);
    const char* const end = text.data() + text.size();
    std::int64_t value = 0;
    const auto [parsedTo, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && parsedTo == end ? value : defaultValue;
}

void PlayerPrefsExtension::SetLong(std::string_view key, std::int64_t value) {
    engine::PlayerPrefs::SetString(key, std::to_string(value));
}

void PlayerPrefsExtension::SetBool(std::string_view key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

bool PlayerPrefsExtension::GetBool(std::string_view key, bool defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace ZRGameplay
