#pragma once
// A sprite drawn in its rectangle. Filled images show only the fillAmount part of the sprite
// (progress bars, timers); nothing is drawn, so the values are only kept.

#include <memory>
#include <utility>

#include "platform/engine/MediaAssets.h"
#include "platform/engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    Image() = default;

    [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const noexcept { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) noexcept { m_sprite = std::move(sprite); }
    [[nodiscard]] Type type() const noexcept { return m_type; }
    void SetType(Type type) noexcept { m_type = type; }
    [[nodiscard]] float fillAmount() const noexcept { return m_fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount) noexcept;
    [[nodiscard]] bool preserveAspect() const noexcept { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) noexcept { m_preserveAspect = preserve; }

private:
    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Simple;
    float m_fillAmount = 1.0f;
    bool m_preserveAspect = false;
};

}  // namespace engine::ui
