/*
 * Builds the chase screen's object tree in code and registers the builder under the screen's path.
 * The builder runs for a root object, adds the screen component, then the hint and the feedback,
 * and finally hands both to the component.
 */
#include "game/screens/chase/ChaseGameScreenTemplate.h"

#include <string>

#include "game/facade/Zarrow.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/chase/ChaseGameScreen.h"
#include "generated/LocalisationKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;

void BuildScreen(GameObject& root) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* screen = root.AddComponent<ChaseGameScreen>();
    GameObject& swipe = Parts::AddChild(root, "SwipeFTUE", {0.3f, 0.2f}, {0.7f, 0.35f});
    // The hint's image takes no raycasts, so it does not block touches meant for what lies beneath
    // it.
    swipe.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    // A child of the hint, so hiding the hint hides its text too.
    Parts::AddLabel(Parts::AddChild(swipe, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}))
        .SetText(Zarrow::GetLocalisedText(std::string(LocalisationKeys::Chase_Intro)));
    GameObject& escaped = Parts::AddChild(root, "EscapedFeedback", {0.1f, 0.55f}, {0.9f, 0.7f});
    Parts::AddLabel(escaped).SetText(Zarrow::GetLocalisedText(std::string(LocalisationKeys::Chase_Escaped)));
    screen->SetParts(&escaped, &swipe);
}

}  // namespace

void ChaseGameScreenTemplate::Register() {
    // The path comes from the same table that pushing by id uses, so the two cannot drift apart.
    engine::TemplateRegistry::Register(
        std::string(GameScreenManager::GetScreenDir(GameScreenManager::ScreenID::CHASE_GAME_SCREEN)), BuildScreen);
}
