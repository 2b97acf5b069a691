#include "sdk/core/ZRTermsOfUsePopupManager.h"

namespace ZRCore {

bool ZRTermsOfUsePopupManager::AreTermsOfUseAccepted() const { return false; }

}  // namespace ZRCore
