/*
 * Prepares the pop-up in Initialize, then waits for the one event that settles the break: a button
 * press or the automatic start. Both reward amounts are worked out before the buttons are chosen.
 * Each way of settling goes through ClaimChoice, which lets the first through and turns the rest
 * away. The interstitial path calls its handler and pays at once, while the video path pays from
 * the result callback. OnEnable has to run before Initialize for the core settings to count.
 */
#include "sdk/ads/UI/AdBreakPopup.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/engine/Format.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/ui/Button.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/RewardAdRequest.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/services/UserInterface/LocalisedText.h"
#include "sdk/settings/GameSettings.h"

namespace ZRAds::UI {

namespace {

using ZRCore::Umbrella;
using ZRCore::Debugging::Debugger;

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::ADS); }

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const engine::Ref<ZRLocalisation::Localisation::TextWrapper>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// A share of the balance in tens, never below the minimum.
[[nodiscard]] float Reward(float percentage, float balance, int minimum) {
    // Example: 5 percent of 1234 is 61.7, which becomes 6.17, rounds to 6 and gives 60. A minimum
    // of 50 leaves 60; a minimum of 75 gives 75, as the minimum itself is not rounded to tens.
    return std::max(engine::Mathf::Round(percentage * balance / 100.0f / 10.0f) * 10.0f, static_cast<float>(minimum));
}

[[nodiscard]] ZRGameCore::Bank::BaseBank* Bank() {
    const Umbrella::GameCoreAccess* gameCore = Umbrella::GameCore();
    return gameCore ? gameCore->Bank()->BaseBank() : nullptr;
}

}  // namespace

void AdBreakPopup::SetViews(const Views& views) {
    m_rewardButton = views.rewardButton;
    m_noThanksButton = views.noThanksButton;
    m_interstitialRewardCoinDisplayUI = views.interstitialRewardCoinDisplay;
    m_collectButton = views.collectButton;
    m_interstitialRewardText = views.interstitialRewardText;
    m_rvRewardText = views.rvRewardText;
    m_noThanksRewardText = views.noThanksRewardText;
    m_collectButtonText = views.collectButtonText;
    m_adBreakPopUpBackgroundImage = views.background;
}

void AdBreakPopup::BindButtons(engine::ui::Button& reward, engine::ui::Button& noThanks, engine::ui::Button& collect) {
    Bind(reward, [this] { OnRewardAdButtonPressed(); });
    Bind(noThanks, [this] { OnNoThanksButtonPressed(); });
    Bind(collect, [this] { OnCollectButtonPressed(); });
}

void AdBreakPopup::OnEnable() {
    const Umbrella::GameSettingsAccess* access = Umbrella::GameSettings();
    // m_settings is the pop-up's own copy, so OnNoThanksButtonPressed can switch an option off for
    // this break alone.
    if (const std::shared_ptr<ZRGameSettings::GameSettings> settings = access ? access->GetCoreSettings() : nullptr)
        m_settings = settings->Ads().BreakPopup();
}

void AdBreakPopup::OnDestroy() {
    // Both calls wait on the shared routine host, which outlives the pop-up.
    m_noThanksReveal.Stop();
    m_interstitialStart.Stop();
    PopUpBase::OnDestroy();
}

void AdBreakPopup::Initialize(std::function<void()> interstitialAdShowHandler, std::function<void()> rewardAdCallback) {
    m_interstitialAdShowHandler = std::move(interstitialAdShowHandler);
    m_rewardAdCallback = std::move(rewardAdCallback);
    SetBackgroundColour();
    SetEarningsText();
    Log("[ad_break_popup] Showing Ad break Popup");

    const bool rewardOffered = !m_settings.NoRewardOffered();
    // With both options off there is no choice to wait for, so the interstitial starts by itself;
    // ChooseInterstitial still pays any reward on offer.
    if (!m_settings.EnableCollectButton() && !m_settings.EnableRVOption()) {
        StartCoroutine(ShowInterstitialWhenVisible());
        return;
    }
    // The video offer wins when both options are on: the collect button is then hidden.
    Show(m_collectButton, !m_settings.EnableRVOption() && m_settings.EnableCollectButton());
    Write(m_collectButtonText, ZRUserInterface::LocalisedText::Get(rewardOffered ? TEXT_COLLECT : TEXT_CONTINUE));
    if (!m_settings.EnableRVOption() || !rewardOffered) return;
    Show(m_interstitialRewardCoinDisplayUI, false);
    Show(m_rewardButton, true);
    // A second Initialize during the wait keeps the running delay, where Start would begin it
    // again. The setting is in milliseconds: 1500 waits 1.5 seconds.
    if (!m_noThanksReveal.IsPending())
        m_noThanksReveal.Start(static_cast<float>(m_settings.DelayUntilNoThanksMs()) / 1000.0f,
                               [this] { Show(m_noThanksButton, true); });
}

void AdBreakPopup::SetBackgroundColour() {
    // The settings' text comes without its '#'; one that brings its own does not parse and the
    // template's colour stays.
    engine::Color colour;
    if (!m_adBreakPopUpBackgroundImage ||
        !engine::Color::TryParseHtmlString("#" + m_settings.BackgroundColorHexCode(), colour))
        return;
    // The setting works as opacity in percent: 80 gives an alpha of 0.8 and 100 is fully opaque.
    // It is applied after parsing, which fills in the whole colour.
    colour.a = static_cast<float>(m_settings.BackgroundTransparency()) / 100.0f;
    m_adBreakPopUpBackgroundImage->SetColor(colour);
}

void AdBreakPopup::SetEarningsText() {
    // Leaves before the amounts are worked out. RewardAmount tests the same setting and gives
    // none, so the unset amounts are not paid.
    if (m_settings.NoRewardOffered()) {
        Show(m_interstitialRewardCoinDisplayUI, false);
        return;
    }
    const ZRGameCore::Bank::BaseBank* bank = Bank();
    // A balance of 0, also used when there is no bank, makes the share 0, so a positive minimum
    // becomes the reward.
    const std::int64_t money = bank ? bank->FetchCurrentMoney(bank->GetGameRewardCurrencyID()) : 0;
    Log(ZRCore::Format("[ad_break_popup] Current money :{0}", money));
    const auto balance = static_cast<float>(money);
    m_moneyEarnedInt = Reward(m_settings.RewardPercentageInt(), balance, m_settings.MinRewardAmountInt());
    m_moneyEarnedRV = Reward(m_settings.RewardPercentageRV(), balance, m_settings.MinRewardAmountRV());
    if (m_settings.EnableRVOption()) {
        Write(m_rvRewardText, ZRCore::ToString(m_moneyEarnedRV));
        Write(m_noThanksRewardText, ZRCore::ToString(m_moneyEarnedInt));
    }
    Write(m_interstitialRewardText, ZRCore::ToString(m_moneyEarnedInt));
}

engine::Routine AdBreakPopup::ShowInterstitialWhenVisible() {
    Log("[ad_break_popup] Waiting for End of frame to show interstitial");
    co_await engine::WaitForEndOfFrame{};
    Log("[ad_break_popup] Ad break popup is fully visible, now we can show interstitial");
    TriggerInterstitial();
}

void AdBreakPopup::TriggerInterstitial() {
    m_interstitialStart.Start(static_cast<float>(m_settings.AutoplayIntAfterMs()) / 1000.0f,
                              [this] { ChooseInterstitial(); });
}

// exchange returns the old flag and leaves true behind, so the first call gives true and later
// ones false. Nothing sets the flag back, so one pop-up object serves one break.
bool AdBreakPopup::ClaimChoice() { return !std::exchange(m_choiceMade, true); }

void AdBreakPopup::ChooseInterstitial() {
    if (!ClaimChoice()) return;
    // After a press this ends the automatic start's wait. When that start itself led here, its
    // handle is already cleared and there is nothing to stop.
    m_interstitialStart.Stop();
    if (m_interstitialAdShowHandler) m_interstitialAdShowHandler();
    GiveAdWatchedReward(RewardAmount());
}

void AdBreakPopup::OnCollectButtonPressed() { ChooseInterstitial(); }

void AdBreakPopup::OnNoThanksButtonPressed() {
    // Only looks at the flag; claiming the choice here would make ChooseInterstitial turn its own
    // call away.
    if (m_choiceMade) return;
    // The player turned the video down: the interstitial's amount is paid.
    m_settings.SetEnableRVOption(false);
    // With the video option now off, RewardAmount picks the interstitial's amount: of 60 for the
    // interstitial and 200 for the video, 60 is paid.
    ChooseInterstitial();
}

void AdBreakPopup::OnRewardAdButtonPressed() {
    if (!ClaimChoice()) return;
    m_interstitialStart.Stop();
    // The amount and the way back are kept apart from the pop-up: the interstitial request may end,
    // and close the pop-up, while the video plays, and a finished video must still pay.
    auto settle = [self = engine::Ref<AdBreakPopup>(this), amount = RewardAmount(),
                   rewardAdCallback = m_rewardAdCallback](VideoResult result) {
        SettleRewardAd(result, amount);
        if (rewardAdCallback) rewardAdCallback();
        // Only closing needs the pop-up, so only this step depends on the reference; the payment
        // and the callback have run by now.
        if (self) self->Close(true);
    };
    Umbrella::AdsAccess* ads = Umbrella::Ads();
    // Without an ads manager no result would ever come back and the break would never end.
    if (!ads || !ads->HasAdsManager()) {
        // Takes the same route as a real result: nothing is paid, the callback runs and the pop-up
        // closes.
        settle(VideoResult::Failed);
        return;
    }
    ads->ShowRewardAd(std::string(AD_BREAK_RV_LOCATION), std::move(settle));
}

void AdBreakPopup::SettleRewardAd(VideoResult result, std::optional<std::int64_t> amount) {
    Ads::RewardAdRequest::ShowFailurePopUp(result);
    if (result == VideoResult::Finished) GiveAdWatchedReward(amount);
}

std::optional<std::int64_t> AdBreakPopup::RewardAmount() const {
    if (m_settings.NoRewardOffered()) return std::nullopt;
    // The cast loses no fraction, since Reward gives a multiple of ten or the whole-number
    // minimum.
    return static_cast<std::int64_t>(m_settings.EnableRVOption() ? m_moneyEarnedRV : m_moneyEarnedInt);
}

void AdBreakPopup::GiveAdWatchedReward(std::optional<std::int64_t> amount) {
    // None stops both the event and the payment, whereas an amount of 0 passes on to both.
    if (!amount) return;
    Log(ZRCore::Format("[ad_break_popup] Reward earned : {0}", *amount));
    Ads::AdEvents::SendAdBreakFinished(*amount);
    if (ZRGameCore::Bank::BaseBank* bank = Bank())
        bank->AddMoney(*amount, std::string(REWARD_EARNED_CONTEXT), std::string(REWARD_TYPE),
                       bank->GetGameRewardCurrencyID());
}

}  // namespace ZRAds::UI
