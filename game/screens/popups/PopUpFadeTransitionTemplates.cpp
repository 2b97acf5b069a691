/*
 * Builds both fade pop-ups with one function, so they differ only in path and cover colour.
 * BuildFade adds the backdrop, then an animator with its list of states, and hands that animator
 * to the pop-up component.
 */
#include "game/screens/popups/PopUpFadeTransitionTemplates.h"

#include <string>

#include "game/screens/popups/PopUpFadeTransition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/Color.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/UI/TemplateParts.h"

namespace {

using ZRCore::UI::PopUpBase;
using ZRCore::UI::TemplateParts;

void BuildFade(engine::GameObject& root, const engine::Color& cover) {
    TemplateParts::AddBackdrop(root, cover);
    // The list joins the base pop-up's two states with the three that DoFade plays; a new state
    // played there belongs in this list too.
    auto& animator =
        TemplateParts::AddAnimation(root, PopUpFadeTransitionTemplates::ANIMATOR,
                                    {PopUpBase::ANIM_INTRO, PopUpBase::ANIM_OUTRO, PopUpFadeTransition::ANIM_IDLE,
                                     PopUpFadeTransition::ANIM_FADEIN, PopUpFadeTransition::ANIM_FADEOUT});
    root.AddComponent<PopUpFadeTransition>()->SetAnimator(&animator);
}

}  // namespace

void PopUpFadeTransitionTemplates::Register() {
    // Alpha is 1 in both colours, so the cover itself is opaque.
    engine::TemplateRegistry::Register(std::string(PopUpFadeTransition::PATH), [](engine::GameObject& root) {
        BuildFade(root, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    });
    engine::TemplateRegistry::Register(std::string(PopUpFadeTransition::CLOUD_PATH), [](engine::GameObject& root) {
        BuildFade(root, engine::Color(0.92f, 0.95f, 1.0f, 1.0f));
    });
}
