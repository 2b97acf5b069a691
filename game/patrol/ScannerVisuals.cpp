/*
 * Applies one colour or one alpha to a group of lines and sprites, passing over references that
 * are empty. SetColour overwrites everything including alpha, while SetAlpha reads each visual's
 * present colour back first, so visuals of different colours keep their own hue through a fade.
 */
#include "game/patrol/ScannerVisuals.h"

#include <utility>

#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"

ScannerVisuals::ScannerVisuals(std::vector<engine::LineRenderer*> lines, std::vector<engine::SpriteRenderer*> sprites)
    : m_lines(lines.begin(), lines.end()), m_sprites(sprites.begin(), sprites.end()) {}

void ScannerVisuals::SetColour(const engine::Color& colour) const {
    for (const auto& line : m_lines) {
        if (!line) continue;
        line->SetStartColor(colour);
        line->SetEndColor(colour);
    }
    for (const auto& sprite : m_sprites)
        if (sprite) sprite->SetColor(colour);
}

namespace {
// Works on its own copy, so the colour passed in is not changed.
engine::Color WithAlpha(engine::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}
}  // namespace

void ScannerVisuals::SetAlpha(float alpha) const {
    for (const auto& line : m_lines) {
        if (!line) continue;
        line->SetStartColor(WithAlpha(line->startColor(), alpha));
        line->SetEndColor(WithAlpha(line->endColor(), alpha));
    }
    for (const auto& sprite : m_sprites)
        if (sprite) sprite->SetColor(WithAlpha(sprite->color(), alpha));
}

// Lines come before sprites, and a line answers with its start colour only.
engine::Color ScannerVisuals::Colour() const {
    for (const auto& line : m_lines)
        if (line) return line->startColor();
    for (const auto& sprite : m_sprites)
        if (sprite) return sprite->color();
    return engine::Color::white();
}
