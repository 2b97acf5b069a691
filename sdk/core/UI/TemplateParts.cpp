/*
 * Assembles UI object trees in code from small static steps, each adding components to a
 * GameObject. AddRect and AddChild are the base: the first places an object within its parent by
 * anchors, the second creates an object under a parent and places it with AddRect. Labels,
 * buttons, backdrops and animations are layered on top, so a dimmed pop-up root is a backdrop
 * followed by the pop-up animation. No state is kept between calls; what a caller needs later
 * comes back as references to the objects and components just made.
 */
#include "sdk/core/UI/TemplateParts.h"

#include <utility>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/UI/CorePopUpTemplates.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/UI/UIAnimator.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace ZRCore::UI {

using engine::GameObject;

engine::ui::RectTransform& TemplateParts::AddRect(GameObject& object, const engine::Vector2& anchorMin,
                                                  const engine::Vector2& anchorMax) {
    auto* rect = object.AddComponent<engine::ui::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    // With no extra size the rectangle is exactly the span between its anchors: (0, 0) to (1, 1)
    // fills the parent, and (0.25, 0) to (0.75, 1) takes the middle half of its width.
    rect->SetSizeDelta({0.0f, 0.0f});
    return *rect;
}

GameObject& TemplateParts::AddChild(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                                    const engine::Vector2& anchorMax) {
    GameObject* child = GameObject::Create(std::move(name));
    child->transform()->SetParent(parent.transform(), false);
    AddRect(*child, anchorMin, anchorMax);
    return *child;
}

TemplateParts::UITextWrapper& TemplateParts::AddLabel(GameObject& object) {
    auto* text = object.AddComponent<engine::ui::Text>();
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    auto* wrapper = object.AddComponent<UITextWrapper>();
    // The wrapper is told which text it drives, so callers get the wrapper alone and need no
    // pointer to the Text.
    wrapper->SetTextComponent(text);
    return *wrapper;
}

TemplateParts::LabelledButton TemplateParts::AddButton(GameObject& parent, std::string name,
                                                       const engine::Vector2& anchorMin,
                                                       const engine::Vector2& anchorMax) {
    GameObject& object = AddChild(parent, std::move(name), anchorMin, anchorMax);
    object.AddComponent<engine::ui::Image>();
    auto& button = *object.AddComponent<engine::ui::Button>();
    // The label sits on a child of its own whose anchors cover the whole button, so it is centred
    // on the button's image. The result holds references, which are good only while the button's
    // objects exist.
    return {object, button, AddLabel(AddChild(object, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}))};
}

void TemplateParts::AddBackdrop(GameObject& root, const engine::Color& colour) {
    AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    root.AddComponent<engine::ui::Image>()->SetColor(colour);
}

UIAnimator& TemplateParts::AddAnimation(GameObject& object, std::string_view controller,
                                        std::initializer_list<std::string_view> states) {
    // The Animator goes on before the UIAnimator, which is not handed it here: it looks for one on
    // its own object when it wakes.
    object.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>(controller));
    auto* animator = object.AddComponent<UIAnimator>();
    // UIAnimator::PlayAnimation ignores a name it has no state for, so each state a caller means
    // to play has to be listed here. A name listed twice is registered once.
    for (const std::string_view state : states) animator->AddState(std::string(state));
    return *animator;
}

AnimatorHelper& TemplateParts::AddAnimatorHelper(GameObject& object, std::string_view controller) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(engine::Resources::Load<engine::AnimatorController>(controller));
    auto* helper = object.AddComponent<AnimatorHelper>();
    // Unlike the UIAnimator in AddAnimation, the helper is given its animator directly, and no
    // state names are registered.
    helper->SetAnimator(animator);
    return *helper;
}

void TemplateParts::AddPopUpAnimation(GameObject& root) {
    AddAnimation(root, CorePopUpTemplates::POPUP_ANIMATOR, {PopUpBase::ANIM_INTRO, PopUpBase::ANIM_OUTRO});
}

void TemplateParts::AddDimmedPopUpRoot(GameObject& root) {
    // Black at 0.6 opacity leaves 40% of what lies behind: a background brightness of 1.0 shows as
    // 0.4.
    AddBackdrop(root, engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    AddPopUpAnimation(root);
}

}  // namespace ZRCore::UI
