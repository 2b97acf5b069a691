/*
 * Builds a choice button from a colour and registers the blue one under its template path. The
 * root object carries the image, the button and the ChoiceButton, whose label is a child filling
 * it.
 */
#include "game/screens/story/ChoiceButtonTemplates.h"

#include <string>

#include "game/screens/ClickAction.h"
#include "game/screens/story/ChoiceButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/TemplateParts.h"

namespace {

using Parts = ZRCore::UI::TemplateParts;

// The label is left without text and the state at NONE here; both come from SetupButton once the
// template is instantiated.
void BuildChoiceButton(engine::GameObject& root, const engine::Color& colour) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    root.AddComponent<engine::ui::Image>()->SetColor(colour);
    auto* button = root.AddComponent<engine::ui::Button>();
    auto* choice = root.AddComponent<ChoiceButton>();
    choice->SetText(&Parts::AddLabel(Parts::AddChild(root, "Label", {0.0f, 0.0f}, {1.0f, 1.0f})));
    ClickAction::Bind(*button, *choice, &ChoiceButton::Button_Pressed);
}

}  // namespace

void ChoiceButtonTemplates::Register() {
    // A further style needs its own path and colour here, and the same builder serves it.
    engine::TemplateRegistry::Register(std::string(BLUE), [](engine::GameObject& root) {
        BuildChoiceButton(root, engine::Color(0.13f, 0.38f, 0.86f));
    });
}
