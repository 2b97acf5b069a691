/*
 * Builds the fade pop-up in code and registers the builder under the template's path. The builder
 * gives the root an opaque black backdrop, an animation with the pop-up and fade states, and the
 * pop-up component itself.
 */
#include "game/flow/FadeTransitionTemplate.h"

#include <string>

#include "kit/Widgets/PopUpFullScreenFade.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/Color.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/UI/TemplateParts.h"

namespace {

using ZRCore::UI::PopUpBase;
using ZRCore::UI::TemplateParts;
using ZRGameplay::PopUpFullScreenFade;

void BuildFadeTransition(engine::GameObject& root) {
    TemplateParts::AddBackdrop(root, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    // The names come from the pop-up classes' own constants, so the template and the code that
    // plays the states cannot drift apart.
    TemplateParts::AddAnimation(root, FadeTransitionTemplate::ANIMATOR,
                                {PopUpBase::ANIM_INTRO, PopUpBase::ANIM_OUTRO, PopUpFullScreenFade::ANIM_IDLE,
                                 PopUpFullScreenFade::ANIM_FADEIN, PopUpFullScreenFade::ANIM_FADEOUT});
    root.AddComponent<PopUpFullScreenFade>();
}

}  // namespace

void FadeTransitionTemplate::Register() {
    engine::TemplateRegistry::Register(std::string(PATH), BuildFadeTransition);
}
