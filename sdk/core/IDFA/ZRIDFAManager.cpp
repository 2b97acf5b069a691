#include "sdk/core/IDFA/ZRIDFAManager.h"

namespace ZRCore::IDFA {

bool ZRIDFAManager::IsIDFAAnswered() const { return false; }

bool ZRIDFAManager::IsIDFARejected() const { return false; }

void ZRIDFAManager::TryShowSoftIDFAPopUp(std::function<void()> /*callback*/) {}

void ZRIDFAManager::TryShowHardIDFAPopUp(std::function<void()> /*callback*/) {}

}  // namespace ZRCore::IDFA
