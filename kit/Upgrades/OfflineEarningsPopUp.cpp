/*
 * Turns the time away into one whole sum, fixed in Configure, which Collect then pays. The
 * continue button runs Collect and reports at once; a reward button runs Collect first and
 * OnEarningsVideoSucceeded later, which adds only the extra and reports the total. The static
 * showing flag goes up in Awake and Configure and comes down in Collect or OnDestroy.
 */
#include "kit/Upgrades/OfflineEarningsPopUp.h"

#include <memory>
#include <utility>

#include "kit/Upgrades/UpgradeBank.h"
#include "kit/Upgrades/UpgradeManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/maths/Mathf.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/economy/Bank/BaseBank.h"

namespace ZRGameplay {

using Action = ZRAnalytics::Analytics::PlayerInteractionSchema::InteractionAction;

void OfflineEarningsPopUp::Awake() { s_isShowing = true; }

void OfflineEarningsPopUp::OnDestroy() {
    // Also when the pop-up goes without a collect (its scene unloads): a flag left up would hold
    // back every later offline payment.
    s_isShowing = false;
    PopUpBase::OnDestroy();
}

void OfflineEarningsPopUp::SetAmountFormat(std::string symbol, std::string earnedAmountFormat) {
    m_symbol = std::move(symbol);
    m_earnedAmountFormat = std::move(earnedAmountFormat);
}

void OfflineEarningsPopUp::BindContinueButton(engine::ui::Button& button) {
    Bind(button, [this] { OnContinueButtonPressed(); });
}

void OfflineEarningsPopUp::Configure(int time, float earningsPerMinute,
                                     const std::optional<ZRVorna::VideoRewardButtonSettings>&) {
    // Both factors are whole before they multiply, so part minutes earn nothing: 150 seconds at
    // 2.5 a minute give 2 × 2 = 4, and less than 60 seconds gives 0.
    m_amount = engine::Mathf::RoundToInt(earningsPerMinute) * (time / 60);
    if (m_amountUI) m_amountUI->SetText(m_symbol + ZRCore::ToString(m_amount, m_earnedAmountFormat));
    s_isShowing = true;
}

void OfflineEarningsPopUp::OnContinueButtonPressed() {
    Collect();
    Report(Action::COLLECT, m_amount);
}

void OfflineEarningsPopUp::OnEarningsButtonPressed() { Collect(); }

void OfflineEarningsPopUp::OnEarningsVideoSucceeded(int multiplier) {
    // OnEarningsButtonPressed has already paid the base: an amount of 40 at multiplier 3 pays 80
    // more and reports 120, while multiplier 1 adds 0.
    Pay(std::int64_t{m_amount} * (multiplier - 1));
    const Action action = multiplier == 2 ? Action::DOUBLE : multiplier == 3 ? Action::TRIPLE : Action::COLLECT;
    Report(action, m_amount * multiplier);
}

void OfflineEarningsPopUp::Collect() {
    // Restarting the absence keeps the time now being paid from counting towards the next sum.
    if (UpgradeManager::Exist()) UpgradeManager::Instance()->ResetOfflineTime();
    Pay(m_amount);
    Close(true);
    s_isShowing = false;
}

void OfflineEarningsPopUp::Pay(std::int64_t amount) {
    if (ZRGameCore::Bank::BaseBank* bank = UpgradeBank::Get())
        bank->AddMoney(amount, std::string(OFFLINE_EARNINGS_DESCRIPTION), std::string(REWARD_TYPE), {});
}

void OfflineEarningsPopUp::Report(Action action, int amount) {
    if (ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics())
        analytics->AddEvent(std::make_unique<ZRAnalytics::Analytics::PlayerInteractionSchema>(
            std::string(PLAYER_INTERACTION_SCHEMA), action, amount));
}

}  // namespace ZRGameplay
