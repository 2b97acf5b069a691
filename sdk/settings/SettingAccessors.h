#pragma once
// The get and set pair of a settings value, named as the system's property over a field named as
// the JSON key: ZR_SETTING(StartDelay, startDelay) declares StartDelay() and SetStartDelay(value).
// Scalars go by value; texts, arrays and nested areas by const reference. Anything after the field
// (override, final) is added to both functions.

#include <type_traits>

namespace ZRGameSettings {

template <typename T>
using SettingValue = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

}  // namespace ZRGameSettings

#define ZR_SETTING(Property, field, ...)                                                                  \
    [[nodiscard]] ::ZRGameSettings::SettingValue<decltype(field)> Property() const noexcept __VA_ARGS__ { \
        return field;                                                                                     \
    }                                                                                                     \
    void Set##Property(::ZRGameSettings::SettingValue<decltype(field)> value) __VA_ARGS__ { field = value; }
