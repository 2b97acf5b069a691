#pragma once
// Marks a scene object as scenery of a level's environment; it holds no data and does nothing.

#include "platform/engine/MonoBehaviour.h"

class EnvironmentData : public engine::MonoBehaviour {};
