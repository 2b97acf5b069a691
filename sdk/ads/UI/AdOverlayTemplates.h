#pragma once
// The templates of the ads' overlays and pop-ups, registered with the engine under the ads
// interface's paths: the reward-ad waiting overlay, the clear-ad overlay, the ad-break pop-up and
// the banner background strip. Each plays the "Intro" and "Outro" states of the shared pop-up
// controller record.

#include <string_view>

namespace ZRAds::UI {

class AdOverlayTemplates {
public:
    // The waiting overlay's text.
    static constexpr std::string_view TEXT_WAITING = "RewardAdBlocker.Waiting";
    // What the ad-break pop-up says, and its no-thanks button.
    static constexpr std::string_view TEXT_AD_BREAK = "AdBreakPopup.PopupText";
    static constexpr std::string_view TEXT_NO_THANKS = "AdBreakPopup.NoThanks";

    AdOverlayTemplates() = delete;

    // Registering again replaces the earlier templates.
    static void Register();
};

}  // namespace ZRAds::UI
