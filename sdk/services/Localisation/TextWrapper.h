#pragma once
// A text component behind one face, so that SDK pop-ups set their labels, colours and fonts
// whatever text component their template uses. Fonts are names: nothing is rendered.
//
// UITextWrapper is the one wrapper: the engine layer has one UI text (engine::ui::Text), and no
// text-mesh UI text for a second wrapper to hold.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/maths/Color.h"

namespace ZRLocalisation::Localisation {

class TextWrapper : public engine::MonoBehaviour {
public:
    virtual void SetText(std::string text) = 0;
    [[nodiscard]] virtual std::string GetText() const = 0;
    // Keeps the component only when it is of the wrapper's own text type; otherwise clears it.
    virtual void SetTextComponent(engine::Component* component) = 0;
    [[nodiscard]] virtual engine::Component* GetTextComponent() const = 0;
    virtual void SetColor(const engine::Color& colour) = 0;
    [[nodiscard]] virtual engine::Color GetColor() const = 0;
    [[nodiscard]] virtual std::string GetFont() const = 0;
    virtual void SetFont(std::string font) = 0;

protected:
    TextWrapper() = default;
};

}  // namespace ZRLocalisation::Localisation
