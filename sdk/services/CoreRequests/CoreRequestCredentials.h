#pragma once
// The secrets that requests carry in headers, by name. The code that owns a secret sets it when the
// SDK starts; a credential header names it, and the sender looks the value up as the request goes
// out, so that no secret reaches the request file or the log. Main thread only.

#include <optional>
#include <string>
#include <string_view>

namespace ZRCore::CoreRequests {

class CoreRequestCredentials {
public:
    CoreRequestCredentials() = delete;

    // Sets or replaces a credential. A name that is empty, or a value with a line break (it would
    // break the header), is logged and refused: false.
    static bool Set(const std::string& name, std::string value);
    // Empty when no credential of that name is set.
    [[nodiscard]] static std::optional<std::string> Find(std::string_view name);
};

}  // namespace ZRCore::CoreRequests
