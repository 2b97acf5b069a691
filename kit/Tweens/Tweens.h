#pragma once
// The easing library and the frame-driven tweens and waits under the kit's namespace. They are the
// SDK's classes, not copies: one implementation, two names.

#include "sdk/services/GameCore/CoroutineUtils.h"
#include "sdk/services/GameCore/ZREase.h"

namespace ZRGameplay {
using ZRGameCore::CoroutineUtils;
using ZRGameCore::ZREase;
}  // namespace ZRGameplay
