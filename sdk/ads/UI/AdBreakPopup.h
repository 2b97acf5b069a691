#pragma once
// The ad-break pop-up, put in front of an interstitial at the locations whose settings ask for it.
// It announces the break and pays the player a share of their balance for it. As the settings say,
// it starts the interstitial by itself shortly after it appeared, waits for the collect button, or
// offers a rewarded video for a larger reward, with a no-thanks button shown after a delay that
// takes the interstitial and the smaller reward instead. The reward is paid when the interstitial
// is asked for, whether it then shows or not, or when the rewarded video finished.
//
// The player's first choice is the only one: a later press, or the automatic start after a press,
// does nothing, so one break never pays twice or asks for two ads. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Image.h"
#include "sdk/ads/RealtimeCall.h"
#include "sdk/ads/UI/IAdBreakPopup.h"
#include "sdk/ads/VideoResult.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/services/Localisation/TextWrapper.h"
#include "sdk/settings/AdsSettings.h"

namespace engine::ui {
class Button;
}

namespace ZRAds::UI {

class AdBreakPopup : public ZRCore::UI::PopUpBase, public IAdBreakPopup {
public:
    using TextWrapper = ZRLocalisation::Localisation::TextWrapper;
    using VideoResult = Ads::VideoResult;

    // The rewarded video's location.
    static constexpr std::string_view AD_BREAK_RV_LOCATION = "ad_break_popup";
    // The bank's context and reward type of the payment.
    static constexpr std::string_view REWARD_EARNED_CONTEXT = "ad_break_popup";
    static constexpr std::string_view REWARD_TYPE = "collect";
    static constexpr std::string_view TEXT_COLLECT = "AdBreakPopup.CollectButton";
    static constexpr std::string_view TEXT_CONTINUE = "AdBreakPopup.ContinueButton";

    // The parts of the template that the pop-up shows, hides and fills; any may be missing.
    struct Views {
        engine::GameObject* rewardButton = nullptr;
        engine::GameObject* noThanksButton = nullptr;
        engine::GameObject* interstitialRewardCoinDisplay = nullptr;
        engine::GameObject* collectButton = nullptr;
        TextWrapper* interstitialRewardText = nullptr;
        TextWrapper* rvRewardText = nullptr;
        TextWrapper* noThanksRewardText = nullptr;
        TextWrapper* collectButtonText = nullptr;
        engine::ui::Image* background = nullptr;
    };

    // Set by the template.
    void SetViews(const Views& views);
    void BindButtons(engine::ui::Button& reward, engine::ui::Button& noThanks, engine::ui::Button& collect);

    void Initialize(std::function<void()> interstitialAdShowHandler, std::function<void()> rewardAdCallback) override;

    void OnRewardAdButtonPressed();
    void OnNoThanksButtonPressed();
    void OnCollectButtonPressed();

protected:
    // Takes the break's settings, when the core settings have them.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetBackgroundColour();
    void SetEarningsText();
    // The automatic break: the interstitial starts its delay once the pop-up has been drawn.
    [[nodiscard]] engine::Routine ShowInterstitialWhenVisible();
    void TriggerInterstitial();
    // The player's choice of the interstitial: it is asked for and the break pays.
    void ChooseInterstitial();
    // Claims the player's one choice; false when it was made already.
    [[nodiscard]] bool ClaimChoice();
    // Whole currency units of the current choice; none when the break pays nothing.
    [[nodiscard]] std::optional<std::int64_t> RewardAmount() const;
    static void GiveAdWatchedReward(std::optional<std::int64_t> amount);
    // After the rewarded video: a finished one pays, a failed one is explained.
    static void SettleRewardAd(VideoResult result, std::optional<std::int64_t> amount);

    engine::Ref<engine::GameObject> m_rewardButton;
    engine::Ref<engine::GameObject> m_noThanksButton;
    engine::Ref<engine::GameObject> m_interstitialRewardCoinDisplayUI;
    engine::Ref<engine::GameObject> m_collectButton;
    engine::Ref<TextWrapper> m_interstitialRewardText;
    engine::Ref<TextWrapper> m_rvRewardText;
    engine::Ref<TextWrapper> m_noThanksRewardText;
    engine::Ref<TextWrapper> m_collectButtonText;
    engine::Ref<engine::ui::Image> m_adBreakPopUpBackgroundImage;

    // The template's values until the core settings give theirs.
    ZRGameSettings::AdsBreakPopup m_settings;
    float m_moneyEarnedInt = 0.0f;
    float m_moneyEarnedRV = 0.0f;
    std::function<void()> m_interstitialAdShowHandler;
    std::function<void()> m_rewardAdCallback;
    bool m_choiceMade = false;
    Ads::RealtimeCall m_noThanksReveal;
    Ads::RealtimeCall m_interstitialStart;
};

}  // namespace ZRAds::UI
