#pragma once
// The text wrapper over the engine's UI text. Without a text component (none set, or destroyed)
// every call is logged and changes nothing; reads answer empty text, the clear colour, no font.

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"
#include "sdk/services/Localisation/TextWrapper.h"

namespace ZRLocalisation::Localisation {

class UITextWrapper final : public TextWrapper {
public:
    void SetText(std::string text) override;
    [[nodiscard]] std::string GetText() const override;
    void SetTextComponent(engine::Component* component) override;
    [[nodiscard]] engine::Component* GetTextComponent() const override;
    void SetColor(const engine::Color& colour) override;
    [[nodiscard]] engine::Color GetColor() const override;
    [[nodiscard]] std::string GetFont() const override;
    void SetFont(std::string font) override;

private:
    // The component, or null after logging that `operation` has none to work on.
    [[nodiscard]] engine::ui::Text* TextComponent(const char* operation) const;

    engine::Ref<engine::ui::Text> m_textComponent;
};

}  // namespace ZRLocalisation::Localisation
