#include "sdk/core/Interface/CoreUIInterface.h"

#include "sdk/core/Events/CoreEvents.h"
#include "sdk/services/Debugging/Debugger.h"
#include "sdk/services/Debugging/SharedSystems.h"

namespace ZRCore::Interface {

void CoreUIInterface::SetGameplayCanvas(engine::ui::Canvas* canvas) {
    Debugging::Debugger::Log("Gameplay canvas has been set", SharedSystems::CORE);
    m_gameplayCanvas = canvas;
    Events::CoreEvents::SendOnGameplayCanvasSetEvent();
}

}  // namespace ZRCore::Interface
