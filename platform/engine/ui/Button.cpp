#include "platform/engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (RespondsToPlayer()) m_onClick.Invoke();
}

}  // namespace engine::ui
