/*
 * Registers a builder under the chase screen's directory name and, when it runs, assembles the
 * whole chase screen below the given root. The PoliceChaseScreen component is added first because
 * both buttons bind to its methods. The pieces the screen later needs are gathered in one Parts
 * value and handed over in a single call at the end.
 */
#include "game/screens/helicopter/PoliceChaseScreenTemplate.h"

#include <string>

#include "game/facade/Zarrow.h"
#include "game/screens/ClickAction.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/helicopter/PoliceChaseScreen.h"
#include "generated/LocalisationKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;

void SetLocalisedText(Parts::UITextWrapper& label, std::string_view key) {
    label.SetText(Zarrow::GetLocalisedText(std::string(key)));
}

void BuildScreen(GameObject& root) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* screen = root.AddComponent<PoliceChaseScreen>();
    PoliceChaseScreen::Parts parts;

    // The aim: a finger anywhere on the screen turns the camera, so nothing here takes touches.
    GameObject& start = Parts::AddChild(root, "Start", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Centred on the screen: 0.4 to 0.6 across and 0.45 to 0.55 up, so its middle is at 0.5, 0.5.
    GameObject& crosshair = Parts::AddChild(start, "CrossHair", {0.4f, 0.45f}, {0.6f, 0.55f});
    crosshair.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    auto* fill = Parts::AddChild(crosshair, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f}).AddComponent<engine::ui::Image>();
    fill->SetType(engine::ui::Image::Type::Filled);
    fill->SetRaycastTarget(false);
    parts.fill = fill;
    SetLocalisedText(Parts::AddLabel(Parts::AddChild(start, "Hint", {0.1f, 0.6f}, {0.9f, 0.68f})),
                     LocalisationKeys::Helicopter_Blockade);
    parts.start = &start;

    const auto roadBlock = Parts::AddButton(root, "RoadBlockButton", {0.25f, 0.1f}, {0.75f, 0.2f});
    SetLocalisedText(roadBlock.label, LocalisationKeys::Helicopter_RoadBlock);
    ClickAction::Bind(roadBlock.button, *screen, &PoliceChaseScreen::OnRoadBlockPressed);
    // The button result holds references, so this is the address of the object in the tree and
    // stays valid after the builder returns.
    parts.roadBlock = &roadBlock.object;

    GameObject& end = Parts::AddChild(root, "End", {0.1f, 0.55f}, {0.9f, 0.7f});
    SetLocalisedText(Parts::AddLabel(end), LocalisationKeys::PoliceChase_GoodJob);
    parts.end = &end;

    // It has the same anchors as the road-block button, so the two cover each other if both are
    // active.
    const auto continueButton = Parts::AddButton(root, "ContinueButton", {0.25f, 0.1f}, {0.75f, 0.2f});
    SetLocalisedText(continueButton.label, LocalisationKeys::PoliceChase_Continue);
    ClickAction::Bind(continueButton.button, *screen, &PoliceChaseScreen::OnContinuePressed);
    parts.continueButton = &continueButton.object;

    // Must stay last: the parts are filled step by step above, and whatever is set later would not
    // reach the screen.
    screen->SetParts(parts);
}

}  // namespace

void PoliceChaseScreenTemplate::Register() {
    engine::TemplateRegistry::Register(
        std::string(GameScreenManager::GetScreenDir(GameScreenManager::ScreenID::POLICE_CHASE_SCREEN)), BuildScreen);
}
