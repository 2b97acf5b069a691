#include "sdk/core/Network/NetworkSettingsManager.h"

namespace ZRCore::Network {

bool NetworkSettingsManager::IsInAirplaneMode() const { return false; }

bool NetworkSettingsManager::CheckCanPlay(std::function<void()> /*closedCallback*/) { return false; }

}  // namespace ZRCore::Network
