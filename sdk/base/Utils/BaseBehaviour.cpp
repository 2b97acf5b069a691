/*
 * Supplies empty defaults, so components override only the hooks they need.
 */
#include "sdk/base/Utils/BaseBehaviour.h"

namespace ZRCore::Utils {

void BaseBehaviour::CancelRequests() {}

void BaseBehaviour::OnDestroy() {}

}  // namespace ZRCore::Utils
