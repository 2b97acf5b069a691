#pragma once
// Text shown in the world rather than on a canvas: number plates, the chase car's label.

#include <string>
#include <utility>

#include "platform/engine/render/Renderer.h"

namespace engine {

class TextMesh final : public Renderer {
public:
    TextMesh() = default;

    [[nodiscard]] const std::string& text() const noexcept { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

private:
    std::string m_text;
};

}  // namespace engine
