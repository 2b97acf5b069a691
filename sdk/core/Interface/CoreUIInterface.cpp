/*
 * Stores the gameplay canvas before raising its event, because listeners such as the loading
 * manager look the canvas up when the event arrives.
 */
#include "sdk/core/Interface/CoreUIInterface.h"

#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Events/CoreEvents.h"

namespace ZRCore::Interface {

void CoreUIInterface::SetGameplayCanvas(engine::ui::Canvas* canvas) {
    Debugging::Debugger::Log("Gameplay canvas has been set", SharedSystems::CORE);
    m_gameplayCanvas = canvas;
    Events::CoreEvents::SendOnGameplayCanvasSetEvent();
}

}  // namespace ZRCore::Interface
