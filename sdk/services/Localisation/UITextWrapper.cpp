#include "sdk/services/Localisation/UITextWrapper.h"

#include <utility>

#include "sdk/base/Debugging/Debugger.h"

namespace ZRLocalisation::Localisation {

engine::ui::Text* UITextWrapper::TextComponent(const char* operation) const {
    engine::ui::Text* text = m_textComponent.Get();
    if (!text)
        ZRCore::Debugging::Debugger::Error(std::string("UITextWrapper.") + operation + "() - no text component", this);
    return text;
}

void UITextWrapper::SetText(std::string text) {
    if (auto* component = TextComponent("SetText")) component->SetText(std::move(text));
}

std::string UITextWrapper::GetText() const {
    const auto* component = TextComponent("GetText");
    return component ? component->text() : std::string();
}

void UITextWrapper::SetTextComponent(engine::Component* component) {
    m_textComponent = dynamic_cast<engine::ui::Text*>(component);
}

engine::Component* UITextWrapper::GetTextComponent() const { return m_textComponent.Get(); }

void UITextWrapper::SetColor(const engine::Color& colour) {
    if (auto* component = TextComponent("SetColor")) component->SetColor(colour);
}

engine::Color UITextWrapper::GetColor() const {
    const auto* component = TextComponent("GetColor");
    return component ? component->color() : engine::Color::clear();
}

std::string UITextWrapper::GetFont() const {
    const auto* component = TextComponent("GetFont");
    return component ? component->font() : std::string();
}

void UITextWrapper::SetFont(std::string font) {
    if (auto* component = TextComponent("SetFont")) component->SetFont(std::move(font));
}

}  // namespace ZRLocalisation::Localisation
