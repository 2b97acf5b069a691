#pragma once
// A control that raises onClick when a player clicks it while it responds.

#include "platform/engine/Event.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;

    [[nodiscard]] ZRCore::Event<>& onClick() noexcept { return m_onClick; }
    void OnPointerClick(const PointerEventData& eventData) override;

private:
    ZRCore::Event<> m_onClick;
};

}  // namespace engine::ui
