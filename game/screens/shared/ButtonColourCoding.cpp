/*
 * Recolours the button's image once, at the start, when the settings reach the neutral level;
 * without settings, or below that level, the image keeps its colour.
 */
#include "game/screens/shared/ButtonColourCoding.h"

#include "game/facade/Zarrow.h"
#include "platform/engine/ui/Image.h"
#include "sdk/settings/VornaGameSettings.h"

void ButtonColourCoding::SetParts(engine::ui::Image* image, const engine::Color& neutralColor) noexcept {
    m_image = image;
    m_neutralColor = neutralColor;
}

void ButtonColourCoding::Start() {
    const auto settings = Zarrow::GetGameSettings();
    if (!settings || settings->halvornGameSettings.uiSettings.infoColourCoding < NEUTRAL_BUTTONS_LEVEL) return;
    if (auto* image = m_image.Get()) image->SetColor(m_neutralColor);
}
