/*
 * Builds the shop's object trees in code and registers them as templates under the names in the
 * header. Each builder receives an empty root, adds widgets as anchored children, then passes
 * pointers to them to the component that drives them through SetParts. The screen's builder does
 * not create tabs or item buttons; it looks up their templates, which the screen instantiates at
 * run time. The item button refers to its unlock effect in the same way.
 */
#include "game/cosmetics/ObjectCustomisationTemplates.h"

#include <string>

#include "game/cosmetics/ObjectCustomisationCategoryUIItem.h"
#include "game/cosmetics/ObjectCustomisationScreen.h"
#include "game/cosmetics/ObjectCustomisationUIItem.h"
#include "game/cosmetics/TabNotificationAlert.h"
#include "game/facade/Zarrow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/UI/TemplateParts.h"

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;

// Anchors are fractions of the parent's rectangle, from (0, 0) at the bottom left to (1, 1) at the
// top right. For example, {0.1, 0.4} to {0.9, 0.9} spans the middle 80% of the width and the upper
// part of the height up to 90%.
GameObject& AddChild(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                     const engine::Vector2& anchorMax) {
    GameObject* child = GameObject::Create(std::move(name));
    child->transform()->SetParent(parent.transform(), false);
    auto* rect = child->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    return *child;
}

// The text defaults to empty for labels that a component fills in later, such as prices.
engine::ui::Text& AddText(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                          const engine::Vector2& anchorMax, std::string text = {}) {
    auto* label = AddChild(parent, std::move(name), anchorMin, anchorMax).AddComponent<engine::ui::Text>();
    label->SetText(std::move(text));
    return *label;
}

// The tab component is added after its icon, label and button, as SetParts needs all of them. The
// notification alert comes last because it needs both the badge and the tab.
void BuildTab(GameObject& root) {
    root.AddComponent<engine::ui::RectTransform>();
    root.AddComponent<engine::ui::Image>();
    auto* button = root.AddComponent<engine::ui::Button>();
    auto& icon = *AddChild(root, "Icon", {0.1f, 0.4f}, {0.9f, 0.9f}).AddComponent<engine::ui::Image>();
    auto& label = AddText(root, "Label", {0.0f, 0.0f}, {1.0f, 0.4f});
    auto* tab = root.AddComponent<ZRGameplay::ObjectCustomisationCategoryUIItem>();
    tab->SetParts(&Parts::AddAnimatorHelper(root, ObjectCustomisationTemplates::TAB_ANIMATOR), &icon, &label, button);
    // The badge of an affordable random unlock in the tab's category.
    GameObject& badge = AddChild(root, "Badge", {0.75f, 0.75f}, {1.0f, 1.0f});
    // The badge overlaps the tab's top right corner, so it is kept out of raycasts and presses
    // there still reach the tab's button.
    badge.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    badge.SetActive(false);
    root.AddComponent<TabNotificationAlert>()->SetParts(&badge, tab);
}

void BuildItemButton(GameObject& root) {
    root.AddComponent<engine::ui::RectTransform>();
    root.AddComponent<engine::ui::Image>();
    // Parts are gathered as the children are made and handed over in one go at the end.
    ZRGameplay::ObjectCustomisationUIItem::Parts parts;
    parts.mainButton = root.AddComponent<engine::ui::Button>();
    parts.icon = AddChild(root, "Icon", {0.1f, 0.3f}, {0.9f, 0.9f}).AddComponent<engine::ui::Image>();
    // The locked label is a child of this overlay, so hiding the overlay's object when the item is
    // unlocked hides the label too.
    GameObject& locked = AddChild(root, "Locked", {0.0f, 0.0f}, {1.0f, 1.0f});
    parts.lockedImage = locked.AddComponent<engine::ui::Image>();
    parts.lockedText = &AddText(locked, "LockedLabel", {0.0f, 0.85f}, {1.0f, 1.0f});
    parts.price = &AddText(root, "Price", {0.0f, 0.0f}, {1.0f, 0.3f});
    GameObject& video = AddChild(root, "VideoMarker", {0.7f, 0.0f}, {1.0f, 0.3f});
    video.AddComponent<engine::ui::Image>();
    parts.videoRewardButton = video.AddComponent<engine::ui::Button>();
    // Only a marker that pressing the item plays a video. The item component listens to the main
    // button alone.
    parts.videoRewardButton->SetInteractable(false);
    parts.animator = &Parts::AddAnimatorHelper(root, ObjectCustomisationTemplates::ITEM_ANIMATOR);
    parts.vfx = engine::TemplateRegistry::Find(ObjectCustomisationTemplates::ITEM_VFX);
    parts.vfxParent = root.transform();
    // The price format is left empty, so the item button uses its built-in dollar format.
    parts.unlockTextKey = "ObjectCustomisation.Level";
    root.AddComponent<ZRGameplay::ObjectCustomisationUIItem>()->SetParts(std::move(parts));
}

// The unlock effect: a short-lived object.
void BuildItemVfx(GameObject& root) {
    root.AddComponent<engine::ui::RectTransform>();
    // The delayed destroy is what removes the effect after one second; the item button
    // instantiates it and keeps no handle to clean it up.
    engine::Object::Destroy(&root, 1.0f);
}

// The areas are stacked without overlap: title 0.9 to 1, tabs 0.75 to 0.9, items 0.25 to 0.75,
// random button 0.12 to 0.22 and back button 0 to 0.1. Moving one means checking its neighbours.
void BuildScreen(GameObject& root) {
    auto* rect = root.AddComponent<engine::ui::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    auto* screen = root.AddComponent<ZRGameplay::ObjectCustomisationScreen>();

    AddText(root, "Title", {0.1f, 0.9f}, {0.9f, 1.0f}, Zarrow::GetLocalisedText("ObjectCustomisation.Title"));
    GameObject& tabs = AddChild(root, "Tabs", {0.0f, 0.75f}, {1.0f, 0.9f});
    GameObject& items = AddChild(root, "Items", {0.0f, 0.25f}, {1.0f, 0.75f});

    GameObject& random = AddChild(root, "RandomButton", {0.3f, 0.12f}, {0.7f, 0.22f});
    random.AddComponent<engine::ui::Image>();
    auto* randomButton = random.AddComponent<engine::ui::Button>();
    AddText(random, "Label", {0.0f, 0.5f}, {1.0f, 1.0f}, Zarrow::GetLocalisedText("RandomShop.UnlockRandom"));
    auto& randomPrice = AddText(random, "Price", {0.0f, 0.0f}, {1.0f, 0.5f});
    // Not passed on in SetParts: the screen's Start looks the helper up on the random button's
    // object.
    Parts::AddAnimatorHelper(random, ObjectCustomisationTemplates::RANDOM_ANIMATOR);
    // Hidden until the backend's settings offer random unlocks.
    random.SetActive(false);

    GameObject& back = AddChild(root, "BackButton", {0.3f, 0.0f}, {0.7f, 0.1f});
    back.AddComponent<engine::ui::Image>();
    auto* backButton = back.AddComponent<engine::ui::Button>();
    AddText(back, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}, Zarrow::GetLocalisedText("ObjectCustomisation.Back"));

    // Covers the whole screen and is added after all the controls it has to block. It is not
    // hidden here; the screen's Start does that.
    GameObject& blocker = AddChild(root, "InputBlocker", {0.0f, 0.0f}, {1.0f, 1.0f});
    blocker.AddComponent<engine::ui::Image>();

    // The roots are the empty areas that the screen fills with tabs and item buttons. A minimum of
    // 0 lets the random unlock appear from one locked candidate upwards.
    screen->SetParts({.upgradeTabsRoot = tabs.transform(),
                      .upgradePanelsRoot = items.transform(),
                      .tabPrefab = engine::TemplateRegistry::Find(ObjectCustomisationTemplates::TAB),
                      .buttonPrefab = engine::TemplateRegistry::Find(ObjectCustomisationTemplates::ITEM_BUTTON),
                      .inputBlocker = &blocker,
                      .unlockRandomText = &randomPrice,
                      .unlockRandomButton = randomButton,
                      .backButton = backButton,
                      .minButtonsAvailable = 0});
}

}  // namespace

// Registered from the inside out: the effect before the item button, and the tab and item button
// before the screen. Each name a builder looks up is therefore registered before the builder
// itself.
void ObjectCustomisationTemplates::Register() {
    engine::TemplateRegistry::Register(std::string(ITEM_VFX), BuildItemVfx);
    engine::TemplateRegistry::Register(std::string(TAB), BuildTab);
    engine::TemplateRegistry::Register(std::string(ITEM_BUTTON), BuildItemButton);
    engine::TemplateRegistry::Register(std::string(SCREEN), BuildScreen);
}
