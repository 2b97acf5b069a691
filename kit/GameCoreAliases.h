#pragma once
// The kit's easing, tweens and settings-asset base under the namespace the SDK's screens and
// pop-ups use. They are the same classes, not copies: one implementation, two names.

#include "kit/CoroutineUtils.h"
#include "kit/GenericConfig.h"
#include "kit/ZREase.h"

namespace ZRGameCore {
using ZRGameplay::CoroutineUtils;
using ZRGameplay::GenericConfig;
using ZRGameplay::ZREase;
}  // namespace ZRGameCore
