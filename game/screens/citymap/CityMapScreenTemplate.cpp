/*
 * Builds the city map screen in code and registers the builder under the path that its screen id
 * maps to. The screen component is added first, because the money counter and the exit button are
 * both wired to it as they are made.
 */
#include "game/screens/citymap/CityMapScreenTemplate.h"

#include <string>

#include "game/facade/Zarrow.h"
#include "game/screens/ClickAction.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/citymap/CityMapScreen.h"
#include "generated/LocalisationKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;

void BuildCityMapScreen(GameObject& root) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* screen = root.AddComponent<CityMapScreen>();

    GameObject& money = Parts::AddChild(root, "Money", {0.6f, 0.9f}, {0.95f, 0.97f});
    // The counter is display only, so its image lets touches through.
    money.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    // Given while building, since the screen's Start passes this rectangle on to the position
    // report.
    screen->SetMoney(money.transform());

    const auto exit = Parts::AddButton(root, "ExitButton", {0.3f, 0.05f}, {0.7f, 0.13f});
    exit.label.SetText(Zarrow::GetLocalisedText(std::string(LocalisationKeys::CityMap_Exit)));
    // This overload holds the screen by reference object rather than raw pointer, so a click that
    // outlives the screen has no effect.
    ClickAction::Bind(exit.button, *screen, &CityMapScreen::Exit);
}

}  // namespace

void CityMapScreenTemplate::Register() {
    engine::TemplateRegistry::Register(
        std::string(GameScreenManager::GetScreenDir(GameScreenManager::ScreenID::CITY_MAP_SCREEN)), BuildCityMapScreen);
}
