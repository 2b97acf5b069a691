#include "game/screens/start/StartScreenTemplate.h"

#include <string>
#include <utility>

#include "game/facade/Zarrow.h"
#include "game/screens/ClickAction.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/citymap/CityMapButton.h"
#include "game/screens/start/ForceUpgrades.h"
#include "game/screens/start/StartScreen.h"
#include "game/screens/start/StartScreenNotificationAlert.h"
#include "game/screens/start/UpgradesNotification.h"
#include "generated/LocalisationKeys.h"
#include "kit/Controls/OffsetControl.h"
#include "kit/Controls/TouchArea.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;

std::string Text(std::string_view key) { return Zarrow::GetLocalisedText(std::string(key)); }

GameObject& AddDecoration(GameObject& root, std::string name) {
    GameObject& decoration = Parts::AddChild(root, std::move(name), {0.0f, 0.75f}, {1.0f, 0.95f});
    decoration.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    return decoration;
}

// A dot in a top corner of the button, hidden until its component shows it.
GameObject& AddBadge(GameObject& button, std::string name, float left) {
    GameObject& badge = Parts::AddChild(button, std::move(name), {left, 0.7f}, {left + 0.2f, 1.0f});
    badge.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    badge.SetActive(false);
    return badge;
}

// Over everything but the upgrade button, which the hint lifts above it: a dim overlay that takes
// every other press, and a hand pointing at the button.
void AddForcedUpgradeHint(GameObject& root, GameObject& upgradeButton) {
    GameObject& hint = Parts::AddChild(root, "ForceUpgrades", {0.0f, 0.0f}, {1.0f, 1.0f});
    GameObject& overlay = Parts::AddChild(hint, "Overlay", {0.0f, 0.0f}, {1.0f, 1.0f});
    overlay.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    GameObject& hand = Parts::AddChild(hint, "Hand", {0.2f, 0.15f}, {0.3f, 0.25f});
    hand.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    hint.AddComponent<ForceUpgrades>()->SetParts(
        {.upgradeButton = &upgradeButton, .ftue = &overlay, .hand = &hand, .enabled = true});
}

// The city map's button with its badge and its hint. The hint's darkening and hand lie inside the
// button, so that they never show without it (a darkening over a hidden button would leave no
// way into the level), and a press on the darkening is the button's, where the hand points.
void AddCityMapButton(GameObject& root, StartScreen& screen) {
    const engine::Vector2 anchorMin{0.55f, 0.05f};
    const engine::Vector2 anchorMax{0.95f, 0.15f};
    const auto cityMap = Parts::AddButton(root, "CityMapButton", anchorMin, anchorMax);
    cityMap.label.SetText(Text(LocalisationKeys::CityMap_City));
    ClickAction::Bind(cityMap.button, screen, &StartScreen::OnCityMapPressed);
    // The whole screen, in the button's own anchors; first among the button's parts, under its label.
    const engine::Vector2 size = anchorMax - anchorMin;
    GameObject& blackOut = Parts::AddChild(cityMap.object, "BlackOut", -anchorMin / size, (1.0f - anchorMin) / size);
    blackOut.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    blackOut.transform()->SetAsFirstSibling();
    GameObject& hand = Parts::AddChild(cityMap.object, "Hand", {0.4f, 1.0f}, {0.6f, 2.0f});
    hand.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    cityMap.object.AddComponent<CityMapButton>()->SetParts(
        {.notificationIcon = &AddBadge(cityMap.object, "Badge", 0.8f), .blackOut = &blackOut, .ftueHand = &hand});
}

void BuildStartScreen(GameObject& root) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    // A press anywhere but on a button hits this clear area: a sibling drawn behind the buttons, so
    // a press on a button never reaches it.
    GameObject& touchArea = Parts::AddChild(root, "TouchArea", {0.0f, 0.0f}, {1.0f, 1.0f});
    touchArea.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    touchArea.AddComponent<ZRGameplay::TouchArea>()->SetSupportMultiTouch(false);
    root.AddComponent<ZRGameplay::OffsetControl>();
    auto* screen = root.AddComponent<StartScreen>();

    GameObject& patrol = AddDecoration(root, "PatrolElements");
    GameObject& story = AddDecoration(root, "PoliceStoryElements");
    // Under the touch area, so that a press on the hint is a play tap too.
    Parts::AddLabel(Parts::AddChild(touchArea, "TapToStart", {0.1f, 0.3f}, {0.9f, 0.4f}))
        .SetText(Text(LocalisationKeys::StartScreen_TapToStart));

    const auto upgrade = Parts::AddButton(root, "UpgradeButton", {0.05f, 0.05f}, {0.45f, 0.15f});
    upgrade.label.SetText(Text(LocalisationKeys::Upgrades_UpgradesButton));
    ClickAction::Bind(upgrade.button, *screen, &StartScreen::UpgradeButtonPressed);
    upgrade.object.AddComponent<UpgradesNotification>()->SetNotification(&AddBadge(upgrade.object, "Badge", 0.8f));
    upgrade.object.AddComponent<StartScreenNotificationAlert>()->SetShopNotification(
        &AddBadge(upgrade.object, "RandomUnlockBadge", 0.0f));
    AddCityMapButton(root, *screen);

    AddForcedUpgradeHint(root, upgrade.object);

    screen->SetParts({.upgradeButton = &upgrade.object, .halvornElements = &patrol, .policeStoryElements = &story});
}

}  // namespace

void StartScreenTemplate::Register() {
    engine::TemplateRegistry::Register(
        std::string(GameScreenManager::GetScreenDir(GameScreenManager::ScreenID::START_SCREEN)), BuildStartScreen);
}
