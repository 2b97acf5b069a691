#pragma once
// A marker that templates may still carry; it has no fields and no behaviour.

#include "platform/engine/MonoBehaviour.h"

class ScreenFade : public engine::MonoBehaviour {};
