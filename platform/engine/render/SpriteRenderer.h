#pragma once
// A sprite drawn in the world (a car's blob shadow), tinted by its colour.

#include <memory>
#include <utility>

#include "platform/engine/MediaAssets.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;

    [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const noexcept { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) noexcept { m_sprite = std::move(sprite); }
    [[nodiscard]] const Color& color() const noexcept { return m_color; }
    void SetColor(const Color& color) noexcept { m_color = color; }

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::white();
};

}  // namespace engine
