#pragma once
// Flag tests over enumerations whose values are bit masks.

#include <initializer_list>
#include <type_traits>

namespace ZRGameplay {

class EnumExt {
public:
    EnumExt() = delete;

    // Whether the variable has every bit of at least one of the flags (a flag of 0 always
    // matches); false for no flags.
    template <typename E>
    requires std::is_enum_v<E>
    [[nodiscard]] static constexpr bool HasFlag(E variable, std::initializer_list<E> flags) noexcept {
        using Bits = std::underlying_type_t<E>;
        const auto value = static_cast<Bits>(variable);
        for (const E flag : flags)
            if ((value & static_cast<Bits>(flag)) == static_cast<Bits>(flag)) return true;
        return false;
    }
};

}  // namespace ZRGameplay
