#pragma once
// Marks the root object of one of the game's own scenes; it holds no data and does nothing.

#include "platform/engine/MonoBehaviour.h"

class ProjectSceneRoot : public engine::MonoBehaviour {};
