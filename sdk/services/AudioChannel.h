#pragma once

#include "sdk/core/Utils/BaseBehaviour.h"

namespace ZRAudio {

// One channel of the audio mixer: plays one clip at a time on its mixer group.
class AudioChannel : public ZRCore::Utils::BaseBehaviour {};

}  // namespace ZRAudio
