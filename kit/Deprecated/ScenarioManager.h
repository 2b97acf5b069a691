#pragma once
// Kept for older scenes, no longer used: a scene singleton with nothing of its own.

#include "sdk/base/Utils/MonoSingleton.h"

namespace ZRGameplayDeprecated {

class ScenarioManager : public ZRCore::Utils::MonoSingleton<ScenarioManager> {};

}  // namespace ZRGameplayDeprecated
