#pragma once
// Helpers on the engine's UI text.

#include "platform/engine/ui/Text.h"

namespace ZRLocalisation::Localisation {

class TextExtensions {
public:
    TextExtensions() = delete;

    // Keeps the colour and sets its alpha, capped at 1 (there is no lower bound).
    static void SetTextAlpha(engine::ui::Text& text, float alpha) noexcept;
};

}  // namespace ZRLocalisation::Localisation
