#pragma once

#include <functional>
#include <utility>

#include "platform/engine/MonoBehaviour.h"

// The driver's window on a car: what the traffic car calls. The doors part plays the window
// animations before calling back.
class DoorController : public engine::MonoBehaviour {
public:
    void OpenWindow(std::function<void()> onComplete) {
        if (onComplete) std::move(onComplete)();
    }
};
