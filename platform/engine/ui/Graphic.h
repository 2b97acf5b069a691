#pragma once
// Base of everything a canvas draws. A graphic with raycastTarget on is what a pointer can hit:
// the event system finds it by its RectTransform's screen rectangle.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/maths/Color.h"

namespace engine::ui {

class Graphic : public MonoBehaviour {
public:
    [[nodiscard]] const Color& color() const noexcept { return m_color; }
    void SetColor(const Color& color) noexcept { m_color = color; }
    [[nodiscard]] bool raycastTarget() const noexcept { return m_raycastTarget; }
    void SetRaycastTarget(bool target) noexcept { m_raycastTarget = target; }

protected:
    Graphic() = default;

private:
    Color m_color = Color::white();
    bool m_raycastTarget = true;
};

}  // namespace engine::ui
