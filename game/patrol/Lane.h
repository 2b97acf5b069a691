#pragma once

#include "platform/engine/MonoBehaviour.h"

// Marks a lane's centre on a road chunk: the marker's x is the lane's x.
class Lane : public engine::MonoBehaviour {};
