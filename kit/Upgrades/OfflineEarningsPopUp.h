#pragma once
// The pop-up that pays the money earned while the game was away: whole minutes away times the
// earnings per minute. Collecting pays the amount into the default currency, restarts the absence
// and closes; a reward-button row, when the template has one, calls the two earnings handlers
// below, the second after a watched double or triple video. At most one shows at a time. Main
// thread only.

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "sdk/analytics/Events/PlayerInteractionSchema.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/settings/HalvornGameSettings.h"

namespace ZRGameplay {

class OfflineEarningsPopUp : public ZRCore::UI::PopUpBase {
public:
    static constexpr std::string_view OFFLINE_EARNINGS_DESCRIPTION = "offline_earnings";
    static constexpr std::string_view PLAYER_INTERACTION_SCHEMA = "reward_offline_earnings";
    static constexpr std::string_view REWARD_TYPE = "collect";

    [[nodiscard]] static bool IsShowing() noexcept { return s_isShowing; }

    // time is in seconds; the rate is rounded to a whole number (halves to even) before it pays.
    // The reward-button settings are for a template's reward-button row; the kit's template has
    // a continue button only.
    void Configure(int time, float earningsPerMinute,
                   const std::optional<ZRVorna::VideoRewardButtonSettings>& videoRewardButtonSettings);
    // The continue button of a pop-up without reward buttons: pays, closes and reports a collect.
    void OnContinueButtonPressed();
    // Any reward button, first: pays the base amount and closes.
    void OnEarningsButtonPressed();
    // After collect (multiplier 1) or a watched double (2) or triple (3) video: pays the extra and
    // reports the total.
    void OnEarningsVideoSucceeded(int multiplier);

    [[nodiscard]] int Amount() const noexcept { return m_amount; }

    // Template parts.
    void BindContinueButton(engine::ui::Button& button);

    // Scene data.
    void SetAmountText(engine::ui::Text* amountUI) { m_amountUI = amountUI; }
    void SetAmountFormat(std::string symbol, std::string earnedAmountFormat);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Collect();
    static void Pay(std::int64_t amount);
    static void Report(ZRAnalytics::Analytics::PlayerInteractionSchema::InteractionAction action, int amount);

    engine::Ref<engine::ui::Text> m_amountUI;
    std::string m_earnedAmountFormat = "#,##0";
    std::string m_symbol = "$";
    int m_amount = 0;

    static inline bool s_isShowing = false;
};

}  // namespace ZRGameplay
