#include "sdk/core/Stats/UseStatsManager.h"

namespace ZRCore::Stats {

std::optional<std::string> UseStatsManager::GetInstallId() const { return std::nullopt; }

}  // namespace ZRCore::Stats
