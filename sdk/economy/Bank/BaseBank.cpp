/*
 * Holds what the bank kinds share: access to the delegate, the affordability check, the stage's
 * earnings and the analytics event. Storage is left to the subclass, and each balance used here
 * comes from its FetchCurrentMoney. Two event subscriptions keep the earnings up to date between
 * InitialiseBank and Dispose.
 */
#include "sdk/economy/Bank/BaseBank.h"

#include <memory>
#include <optional>

#include "sdk/analytics/Events/EconomySchemas.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/economy/Events/GameCoreEvents.h"

namespace ZRGameCore::Bank {

using Events::GameCoreEvents;

void BaseBank::InitialiseBank(IDelegate* del) {
    m_bankDelegate = del;
    m_gameStarted = GameCoreEvents::GameStarted().Subscribe([this] { HandleGameStarted(); });
    // Both amounts in the event are ignored and the balance is fetched again, so a bank has to
    // store a change before it announces it.
    m_moneyValueChanged = GameCoreEvents::MoneyValueChanged().Subscribe(
        [this](std::int64_t, const std::string& currencyID, std::int64_t) { HandleMoneyValueChanged(currencyID); });
}

void BaseBank::Dispose() {
    m_gameStarted.Reset();
    m_moneyValueChanged.Reset();
}

bool BaseBank::CanAfford(std::int64_t cost, const std::string& currencyID) const {
    // A cost equal to the balance is affordable.
    return FetchCurrentMoney(currencyID) >= cost;
}

std::string BaseBank::GetGameRewardCurrencyID() const {
    const IDelegate* del = m_bankDelegate.Get();
    return del ? del->GetGameRewardCurrencyID() : std::string();
}

std::vector<std::string>* BaseBank::GetGameCurrenciesVorna() const {
    IDelegate* del = m_bankDelegate.Get();
    return del ? &del->GetGameCurrenciesVorna() : nullptr;
}

std::int64_t BaseBank::GetMoneyEarnedOnCurrentStage(const std::string& currencyID) const {
    const auto latest = m_newBankValue.find(currencyID);
    const auto atStart = m_moneyAtStartOfStage.find(currencyID);
    // Both maps need an entry for the id. With 100 at the start and 140 now the result is 40;
    // after spending down to 70 it is -30.
    if (latest == m_newBankValue.end() || atStart == m_moneyAtStartOfStage.end()) return 0;
    return latest->second - atStart->second;
}

void BaseBank::SendBankAnalyticsEvent(std::string_view eventType, std::int32_t money, std::int64_t total,
                                      const std::string& context, const std::string& rewardType) {
    const auto settings = ZRCore::Umbrella::GameSettingsAccess::PublishedCoreSettings();
    // Missing settings count as switched off, and the event is then dropped without a log.
    if (!settings || !settings->GameCore().EnableBankAnalytics()) return;
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    if (analytics == nullptr) return;
    analytics->AddEvent(std::make_unique<ZRAnalytics::Analytics::BankTransactionSchema>(
        std::string(eventType), money, total, context.empty() ? std::nullopt : std::optional(context), rewardType));
}

void BaseBank::HandleGameStarted() {
    m_moneyAtStartOfStage[std::string()] = FetchCurrentMoney(std::string());
    // The start and the latest balance are made equal, so the stage's earnings begin at 0 even if
    // no money event follows.
    m_newBankValue = m_moneyAtStartOfStage;
}

void BaseBank::HandleMoneyValueChanged(const std::string& currencyID) {
    m_newBankValue[currencyID] = FetchCurrentMoney(currencyID);
}

}  // namespace ZRGameCore::Bank
