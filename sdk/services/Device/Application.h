#pragma once
// The SDK's own application facts.

#include <string_view>

namespace ZRCore::Utils {

class Application {
public:
    [[nodiscard]] static constexpr std::string_view GetApplicationVersion() noexcept { return "2.0.6.4408"; }
};

}  // namespace ZRCore::Utils
