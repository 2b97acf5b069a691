#pragma once
// The templates of the ads' overlays, registered with the engine under the ads interface's paths:
// the reward-ad waiting overlay and the banner background strip. Both play the "Intro" and "Outro"
// states of the shared pop-up controller record.

#include <string_view>

namespace ZRAds::UI {

class AdOverlayTemplates {
public:
    // The waiting overlay's text.
    static constexpr std::string_view TEXT_WAITING = "RewardAdBlocker.Waiting";

    AdOverlayTemplates() = delete;

    // Registering again replaces the earlier templates.
    static void Register();
};

}  // namespace ZRAds::UI
