#include "sdk/services/Localisation/TextExtensions.h"

#include <algorithm>

namespace ZRLocalisation::Localisation {

void TextExtensions::SetTextAlpha(engine::ui::Text& text, float alpha) noexcept {
    engine::Color colour = text.color();
    colour.a = std::min(alpha, 1.0f);
    text.SetColor(colour);
}

}  // namespace ZRLocalisation::Localisation
