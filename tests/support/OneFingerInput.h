#pragma once
// The game's input controller over a device of one finger, so that every press is the primary
// one; for the fixtures whose game code reads touches through the controller.

#include "platform/engine/GameObject.h"
#include "sdk/core/Input/ZRInputController.h"
#include "sdk/core/Interface/CoreInputInterface.h"

namespace zrtest {

inline ZRCore::Input::ZRInputController* MakeOneFingerInputController() {
    auto* input = engine::GameObject::Create("Input")->AddComponent<ZRCore::Interface::CoreInputInterface>();
    input->SetMaxFingerCount(1);
    auto* controller =
        engine::GameObject::Create("ZRInputController")->AddComponent<ZRCore::Input::ZRInputController>();
    controller->Initialise(*input);
    return controller;
}

}  // namespace zrtest
