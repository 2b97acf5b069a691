#pragma once
// The building blocks of the SDK's UI templates: rectangles anchored in their parent, labels whose
// text wrapper the screen or pop-up fills, buttons with a label, full-screen backdrops and the
// pop-ups' "Intro"/"Outro" animation.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/MathTypes.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui
namespace ZRLocalisation::Localisation {
class UITextWrapper;
}
class AnimatorHelper;

namespace ZRCore::UI {

class UIAnimator;

class TemplateParts {
public:
    using UITextWrapper = ZRLocalisation::Localisation::UITextWrapper;

    struct LabelledButton {
        engine::GameObject& object;
        engine::ui::Button& button;
        UITextWrapper& label;
    };

    TemplateParts() = delete;

    static engine::ui::RectTransform& AddRect(engine::GameObject& object, const engine::Vector2& anchorMin,
                                              const engine::Vector2& anchorMax);
    static engine::GameObject& AddChild(engine::GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                                        const engine::Vector2& anchorMax);
    // A centred text on the object, reached through its wrapper.
    static UITextWrapper& AddLabel(engine::GameObject& object);
    static LabelledButton AddButton(engine::GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                                    const engine::Vector2& anchorMax);
    // Makes the root full-screen over a backdrop of the colour.
    static void AddBackdrop(engine::GameObject& root, const engine::Color& colour);
    // An animator over the controller record with a UI animator that knows the states.
    static UIAnimator& AddAnimation(engine::GameObject& object, std::string_view controller,
                                    std::initializer_list<std::string_view> states);
    // An animator over the controller record with an animator helper that plays its states.
    static AnimatorHelper& AddAnimatorHelper(engine::GameObject& object, std::string_view controller);
    // The pop-ups' "Intro" and "Outro".
    static void AddPopUpAnimation(engine::GameObject& root);
    // A full-screen pop-up root over the dimmed backdrop that the pop-ups share, with their animation.
    static void AddDimmedPopUpRoot(engine::GameObject& root);
};

}  // namespace ZRCore::UI
