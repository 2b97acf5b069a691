/*
 * Skips the canvas group lookup when the control's own flag is off, and stores no combined result.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const { return m_interactable && CanvasGroup::EffectOn(*gameObject()).interactable; }

}  // namespace engine::ui
