/*
 * Register hands the template registry one builder function for each of four ads interface paths,
 * and a builder fills the root object it is given with children, labels, buttons and the component
 * that runs the overlay. The builders share no state; where a component needs views or buttons,
 * its setters receive them once they have been made. What belongs to a single showing, such as the
 * waiting overlay's delegate, is not set here and has to be given to the built object afterwards.
 */
#include "sdk/ads/UI/AdOverlayTemplates.h"

#include <initializer_list>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "sdk/ads/Interface/AdsInterface.h"
#include "sdk/ads/UI/AdBreakPopup.h"
#include "sdk/ads/UI/BannerBackgroundScaler.h"
#include "sdk/ads/UI/ClearAdPopUp.h"
#include "sdk/ads/UI/RewardAdBlocker.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"
#include "sdk/services/UserInterface/LocalisedText.h"

namespace ZRAds::UI {

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;

void BuildRewardAdBlocker(GameObject& root) {
    Parts::AddDimmedPopUpRoot(root);
    Parts::AddLabel(Parts::AddChild(root, "WaitingText", {0.1f, 0.45f}, {0.9f, 0.55f}))
        .SetText(ZRUserInterface::LocalisedText::Get(AdOverlayTemplates::TEXT_WAITING));
    // Without a delegate the component's Update returns at once, so its timers stand still until
    // Init is called on the built overlay.
    root.AddComponent<RewardAdBlocker>();
}

// A see-through full-screen layer with a close icon, a button without text, in its top corner; the
// provider's ad covers it while the ad is on screen.
void BuildClearAdOverlay(GameObject& root) {
    Parts::AddBackdrop(root, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    Parts::AddPopUpAnimation(root);
    const Parts::LabelledButton close = Parts::AddButton(root, "CloseButton", {0.8f, 0.9f}, {0.98f, 0.98f});
    // A click on the button runs OnClosePressed, which drops the static reference to this overlay
    // before closing it.
    root.AddComponent<ClearAdPopUp>()->SetCloseButton(close.button);
}

// A panel with the break's text and the coin amount; the reward, no-thanks and collect buttons
// start hidden, and the pop-up shows those its settings call for.
void BuildAdBreakPopup(GameObject& root) {
    Parts::AddDimmedPopUpRoot(root);
    GameObject& panel = Parts::AddChild(root, "Background", {0.1f, 0.25f}, {0.9f, 0.75f});
    auto* background = panel.AddComponent<engine::ui::Image>();
    Parts::AddLabel(Parts::AddChild(panel, "Text", {0.05f, 0.7f}, {0.95f, 0.95f}))
        .SetText(ZRUserInterface::LocalisedText::Get(AdOverlayTemplates::TEXT_AD_BREAK));
    GameObject& coins = Parts::AddChild(panel, "CoinDisplay", {0.3f, 0.5f}, {0.7f, 0.65f});
    const Parts::LabelledButton reward = Parts::AddButton(panel, "RewardButton", {0.25f, 0.3f}, {0.75f, 0.45f});
    const Parts::LabelledButton noThanks = Parts::AddButton(panel, "NoThanksButton", {0.3f, 0.05f}, {0.7f, 0.2f});
    noThanks.label.SetText(ZRUserInterface::LocalisedText::Get(AdOverlayTemplates::TEXT_NO_THANKS));
    // Anchored from -0.6 to 0 of the button's height, the amount hangs just below the button, and
    // as its child it is hidden and shown with it.
    GameObject& noThanksAmount = Parts::AddChild(noThanks.object, "Amount", {0.0f, -0.6f}, {1.0f, 0.0f});
    // Takes the same rectangle as the no-thanks button, so the two would overlap if both were
    // shown.
    const Parts::LabelledButton collect = Parts::AddButton(panel, "CollectButton", {0.3f, 0.05f}, {0.7f, 0.2f});
    for (GameObject* hidden : {&reward.object, &noThanks.object, &collect.object}) hidden->SetActive(false);

    auto* popup = root.AddComponent<AdBreakPopup>();
    // The labels for the coin display and the no-thanks amount are created inside this
    // initialiser; the other views already exist by now.
    popup->SetViews({.rewardButton = &reward.object,
                     .noThanksButton = &noThanks.object,
                     .interstitialRewardCoinDisplay = &coins,
                     .collectButton = &collect.object,
                     .interstitialRewardText = &Parts::AddLabel(coins),
                     .rvRewardText = &reward.label,
                     .noThanksRewardText = &Parts::AddLabel(noThanksAmount),
                     .collectButtonText = &collect.label,
                     .background = background});
    popup->BindButtons(reward.button, noThanks.button, collect.button);
}

// A strip along the bottom edge, as tall as the banner.
void BuildBannerBackground(GameObject& root) {
    // Both vertical anchors are 0, so the strip's height comes from BannerBackgroundScaler and not
    // from the layout.
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 0.0f});
    root.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    Parts::AddPopUpAnimation(root);
    root.AddComponent<BannerBackgroundScaler>();
}

}  // namespace

void AdOverlayTemplates::Register() {
    using Interface::AdsInterface;
    engine::TemplateRegistry::Register(std::string(AdsInterface::REWARD_AD_BLOCKER), BuildRewardAdBlocker);
    engine::TemplateRegistry::Register(std::string(AdsInterface::BANNER_BACKGROUND), BuildBannerBackground);
    engine::TemplateRegistry::Register(std::string(AdsInterface::CLEAR_AD_OVERLAY), BuildClearAdOverlay);
    engine::TemplateRegistry::Register(std::string(AdsInterface::AD_BREAK_POPUP), BuildAdBreakPopup);
}

}  // namespace ZRAds::UI
