#pragma once

#include <string>

namespace ZRAnalytics::Analytics {

// Random (version 4) GUIDs in their standard text form: 32 lower-case hexadecimal digits in groups
// of 8-4-4-4-12. Safe from any thread.
class Guid {
public:
    Guid() = delete;
    [[nodiscard]] static std::string NewGuidText();
};

}  // namespace ZRAnalytics::Analytics
