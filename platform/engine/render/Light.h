#pragma once
// A light of the scene. Nothing is lit: its values are kept for the game to set and the host to
// read. Its direction is its Transform's rotation.

#include "platform/engine/Behaviour.h"
#include "platform/engine/maths/Color.h"

namespace engine {

enum class LightType { Spot, Directional, Point };

class Light final : public Behaviour {
public:
    Light() = default;

    [[nodiscard]] LightType type() const noexcept { return m_type; }
    void SetType(LightType type) noexcept { m_type = type; }
    [[nodiscard]] float intensity() const noexcept { return m_intensity; }
    // At least 0; anything else is logged and refused.
    void SetIntensity(float intensity);
    [[nodiscard]] const Color& color() const noexcept { return m_color; }
    void SetColor(const Color& color) noexcept { m_color = color; }
    [[nodiscard]] float shadowStrength() const noexcept { return m_shadowStrength; }
    // In [0, 1]; anything else is logged and refused.
    void SetShadowStrength(float strength);

private:
    LightType m_type = LightType::Point;
    float m_intensity = 1.0f;
    Color m_color = Color::white();
    float m_shadowStrength = 1.0f;
};

}  // namespace engine
