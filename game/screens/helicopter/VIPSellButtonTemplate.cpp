/*
 * Builds the helicopter offer as one tree: the start button is the top object, carries the
 * VIPSellButton component, and has the blurb, badges and no-thanks button as children. Hiding the
 * start button therefore hides the whole offer. Both buttons call methods of that one component.
 */
#include "game/screens/helicopter/VIPSellButtonTemplate.h"

#include <string>
#include <string_view>

#include "game/facade/Zarrow.h"
#include "game/screens/ClickAction.h"
#include "game/screens/helicopter/VIPSellButton.h"
#include "generated/LocalisationKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;

GameObject& AddText(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                    const engine::Vector2& anchorMax, std::string_view key) {
    GameObject& object = Parts::AddChild(parent, std::move(name), anchorMin, anchorMax);
    Parts::AddLabel(object).SetText(Zarrow::GetLocalisedText(std::string(key)));
    return object;
}

// The image ignores raycasts, so a badge overlapping the button does not take presses meant for
// it.
GameObject& AddBadge(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                     const engine::Vector2& anchorMax) {
    GameObject& badge = Parts::AddChild(parent, std::move(name), anchorMin, anchorMax);
    badge.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    return badge;
}

}  // namespace

GameObject& VIPSellButtonTemplate::Add(GameObject& parent) {
    const auto start = Parts::AddButton(parent, "VIPButton", {0.3f, 0.4f}, {0.7f, 0.5f});
    start.label.SetText(Zarrow::GetLocalisedText(std::string(LocalisationKeys::VIP_Button)));
    auto* offer = start.object.AddComponent<VIPSellButton>();
    ClickAction::Bind(start.button, *offer, &VIPSellButton::OnStartChopperPressed);

    VIPSellButton::Parts parts;
    // Child anchors are fractions of the start button and may go outside 0 to 1. The button is 0.1
    // of its parent high from 0.4, so 1.05 to 1.6 here means 0.505 to 0.56 of the parent.
    parts.speechBlurb =
        &AddText(start.object, "SpeechBlurb", {0.0f, 1.05f}, {1.0f, 1.6f}, LocalisationKeys::VIP_FlavourText1);
    parts.vipSticker = &AddBadge(start.object, "VIPSticker", {0.85f, 0.7f}, {1.05f, 1.1f});
    parts.rv = &AddBadge(start.object, "RV", {-0.05f, 0.7f}, {0.15f, 1.1f});
    const auto noThanks = Parts::AddButton(start.object, "NoThanksButton", {0.15f, -0.8f}, {0.85f, -0.2f});
    noThanks.label.SetText(Zarrow::GetLocalisedText(std::string(LocalisationKeys::VIP_NoThanks)));
    ClickAction::Bind(noThanks.button, *offer, &VIPSellButton::OnNoThanksPressed);
    parts.noThanks = &noThanks.object;
    offer->SetParts(parts);

    // Done after SetParts, so the component already knows its speech blurb when it is switched off
    // or on.
    start.object.SetActive(false);
    return start.object;
}
