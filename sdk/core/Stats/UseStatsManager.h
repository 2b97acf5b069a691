#pragma once

#include <optional>
#include <string>

namespace ZRCore::Stats {

// The usage statistics the SDK's services and the game consult: install, boots, sessions, plays,
// ad time and revenue.
class UseStatsManager {
public:
    // None until an install id is stored.
    [[nodiscard]] std::optional<std::string> GetInstallId() const;
};

}  // namespace ZRCore::Stats
