#include "sdk/ads/UI/AdOverlayTemplates.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Image.h"
#include "sdk/ads/Interface/AdsInterface.h"
#include "sdk/ads/UI/BannerBackgroundScaler.h"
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
    root.AddComponent<RewardAdBlocker>();
}

// A strip along the bottom edge, as tall as the banner.
void BuildBannerBackground(GameObject& root) {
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
}

}  // namespace ZRAds::UI
