#pragma once
// Every line and sprite visual of the scanner, coloured and faded together.

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/maths/Color.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

class ScannerVisuals {
public:
    ScannerVisuals() = default;
    ScannerVisuals(std::vector<engine::LineRenderer*> lines, std::vector<engine::SpriteRenderer*> sprites);

    // Both colours of each line and each sprite's colour.
    void SetColour(const engine::Color& colour) const;
    // The alpha of every colour; the colour channels are kept.
    void SetAlpha(float alpha) const;
    // The first visual's colour; white without visuals.
    [[nodiscard]] engine::Color Colour() const;

private:
    std::vector<engine::Ref<engine::LineRenderer>> m_lines;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_sprites;
};
