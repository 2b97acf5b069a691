/*
 * Builds the start screen that lies over the city map and registers its builder under the screen's
 * resource path. The screen component is added first, because the button's press is bound to it
 * and the money counter's transform is handed to it afterwards. The counter is only a marker for a
 * position and takes no presses.
 */
#include "game/screens/start/StartScreenVariantTemplate.h"

#include <string>

#include "game/facade/Zarrow.h"
#include "game/screens/ClickAction.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/start/StartScreenVariant.h"
#include "generated/LocalisationKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;

void BuildVariant(GameObject& root) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* screen = root.AddComponent<StartScreenVariant>();

    const auto tap = Parts::AddButton(root, "TapToStartButton", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Fully transparent, so the map shows through, while the image still gives the button its
    // full-screen press area.
    tap.object.GetComponent<engine::ui::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    tap.label.SetText(Zarrow::GetLocalisedText(std::string(LocalisationKeys::StartScreen_TapToStart)));
    ClickAction::Bind(tap.button, *screen, &StartScreenVariant::TapToStart);

    GameObject& money = Parts::AddChild(root, "Money", {0.6f, 0.9f}, {0.95f, 0.97f});
    // The counter lies over the full-screen button; as no raycast target, it lets a press there
    // through as a start tap.
    money.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    screen->SetMoney(money.transform());
}

}  // namespace

void StartScreenVariantTemplate::Register() {
    engine::TemplateRegistry::Register(
        std::string(GameScreenManager::GetScreenDir(GameScreenManager::ScreenID::START_SCREEN_VARIANT)), BuildVariant);
}
