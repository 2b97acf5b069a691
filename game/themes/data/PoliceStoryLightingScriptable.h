#pragma once

#include "game/themes/data/LightingRenderSettings.h"

// The lighting of a story scene: the render settings alone, without the theme's skyline, main
// light, street lights or road.
struct PoliceStoryLightingScriptable : LightingRenderSettings {};
