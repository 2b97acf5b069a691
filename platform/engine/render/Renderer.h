#pragma once
// Something drawn in the world. Nothing is drawn: a renderer is shown or hidden, and the
// renderers below keep what they would draw.

#include "platform/engine/Component.h"

namespace engine {

class Renderer : public Component {
public:
    [[nodiscard]] bool enabled() const noexcept { return m_enabled; }
    // A hidden renderer keeps its values.
    void SetEnabled(bool enabled) noexcept { m_enabled = enabled; }

protected:
    Renderer() = default;

private:
    bool m_enabled = true;
};

// The renderer of a mesh: a car body, a road chunk, the licence card's paintable surface.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
};

}  // namespace engine
