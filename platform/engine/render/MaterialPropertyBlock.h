#pragma once
// Values given with one draw on top of its material's, so that objects sharing a material can
// differ (an outline's colour and width) without a copy of the material each.

#include "platform/engine/render/MaterialProperties.h"

namespace engine {

class MaterialPropertyBlock : public MaterialProperties {};

}  // namespace engine
