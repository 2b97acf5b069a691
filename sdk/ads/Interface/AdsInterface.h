#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Template.h"

namespace ZRAds::Interface {

// The boot scene's ads component: the templates of the ads' overlays and views, which the ad
// systems ask for. A template that the scene did not set is an empty reference, which each system
// checks before use.
class AdsInterface : public engine::MonoBehaviour {
public:
    // Where the boot scene finds the templates.
    static constexpr std::string_view REWARD_AD_BLOCKER = "Prefabs/Ads/RewardAdBlocker";
    static constexpr std::string_view CLEAR_AD_OVERLAY = "Prefabs/Ads/ClearAdOverlay";
    static constexpr std::string_view BANNER_BACKGROUND = "Prefabs/Ads/BannerBackground";
    static constexpr std::string_view AD_BREAK_POPUP = "Prefabs/Ads/PopUpAdBreak";
    static constexpr std::string_view NATIVE_VIEW = "Prefabs/Ads/NativeAdView";

    [[nodiscard]] const engine::TemplateRef& GetRewardAdBlocker() const noexcept { return m_rewardAdBlocker; }
    [[nodiscard]] const engine::TemplateRef& GetClearAdOverlay() const noexcept { return m_clearAdOverlay; }
    [[nodiscard]] const engine::TemplateRef& GetBannerBackground() const noexcept { return m_bannerBackground; }
    [[nodiscard]] const engine::TemplateRef& GetAdBreakPopup() const noexcept { return m_adBreakPopup; }
    [[nodiscard]] const engine::TemplateRef& GetNativeView() const noexcept { return m_nativeView; }

    // Filled by the boot scene.
    void SetRewardAdBlocker(engine::TemplateRef value) { m_rewardAdBlocker = std::move(value); }
    void SetClearAdOverlay(engine::TemplateRef value) { m_clearAdOverlay = std::move(value); }
    void SetBannerBackground(engine::TemplateRef value) { m_bannerBackground = std::move(value); }
    void SetAdBreakPopup(engine::TemplateRef value) { m_adBreakPopup = std::move(value); }
    void SetNativeView(engine::TemplateRef value) { m_nativeView = std::move(value); }

private:
    engine::TemplateRef m_rewardAdBlocker;
    engine::TemplateRef m_clearAdOverlay;
    engine::TemplateRef m_bannerBackground;
    engine::TemplateRef m_adBreakPopup;
    engine::TemplateRef m_nativeView;
};

}  // namespace ZRAds::Interface
