/*
 * Runs the game's money on the market's currency ledger. Each money method gets the market,
 * replaces an empty currency id with the reward currency, narrows the amount, posts a transaction
 * and reads the balance back. Apart from that, market events trigger CheckCurrencies, which
 * compares each tracked currency with its last recorded balance and announces the differences.
 * m_currencies and m_prevMoney are parallel lists, so they have to be changed together.
 */
#include "sdk/economy/Bank/VornaBank.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/VornaMarketAccess.h"
#include "sdk/economy/Bank/MoneyNarrowing.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/economy/Market/MarketEvents.h"

namespace ZRVorna {

namespace {

using ZRGameCore::Bank::NarrowMoney;
using ZRGameCore::Events::GameCoreEvents;

// Null, logged, when the boot configuration names this bank without a market: the bank then holds
// nothing rather than crashing the launch.
ZRCore::Umbrella::VornaMarketAccess* Market() {
    ZRCore::Umbrella::VornaMarketAccess* market = ZRCore::Umbrella::VornaMarket();
    if (market == nullptr) ZRCore::Debugging::Debugger::Error("VornaBank: there is no market, so there is no money");
    return market;
}

}  // namespace

void VornaBank::InitialiseBank(IDelegate* del) {
    // Comes first because it stores the delegate that the reward currency and the currency list
    // are read from below.
    BaseBank::InitialiseBank(del);
    // None of these events says which currency moved, so they share one handler that checks the
    // whole tracked list.
    for (ZRCore::Event<>* event : {&MarketEvents::CurrencyUpdated(), &MarketEvents::ProductPurchased(),
                                   &MarketEvents::ProductsFetched()})
        m_marketSubscriptions.push_back(event->Subscribe([this] { CheckCurrencies(); }));
    m_defaultCurrency = GetGameRewardCurrencyID();
    // The delegate's own list grows by the reward currency, as the delegate's readers expect.
    if (std::vector<std::string>* currencies = GetGameCurrenciesVorna()) {
        if (std::find(currencies->begin(), currencies->end(), m_defaultCurrency) == currencies->end())
            currencies->push_back(m_defaultCurrency);
        // A copy taken after the reward currency was added; ids put into the delegate's list later
        // are not tracked.
        m_currencies = *currencies;
    } else {
        m_currencies = {m_defaultCurrency};
    }
    m_prevMoney.clear();
    for (const std::string& currency : m_currencies) {
        const std::int64_t balance = FetchCurrentMoney(currency);
        m_prevMoney.push_back(balance);
        // The whole balance is sent as the difference, as if counted up from 0: a balance of 250
        // is announced as 250 with 250.
        GameCoreEvents::SendMoneyValueChanged(balance, currency, balance);
    }
}

void VornaBank::Dispose() {
    BaseBank::Dispose();
    m_marketSubscriptions.clear();
}

// Returns a reference to the member or to the argument itself, so it must not outlive the
// argument. The money methods copy it into a local string.
const std::string& VornaBank::OrDefault(const std::string& currencyID) const {
    return currencyID.empty() ? m_defaultCurrency : currencyID;
}

std::int64_t VornaBank::FetchCurrentMoney(const std::string& currencyID) const {
    ZRCore::Umbrella::VornaMarketAccess* market = Market();
    // Without a market this gives 0, and Market() logs the error again at each call.
    return market ? market->GetBalanceForCurrency(OrDefault(currencyID)) : 0;
}

void VornaBank::CheckCurrencies() {
    for (std::size_t i = 0; i < m_currencies.size(); ++i) {
        const std::int64_t balance = FetchCurrentMoney(m_currencies[i]);
        if (balance == m_prevMoney[i]) continue;
        const std::int64_t difference = balance - m_prevMoney[i];
        // Recorded before the event is sent, so a listener that sets off another check does not
        // get the same change announced twice. A drop from 100 to 70 is announced as 70 with -30.
        m_prevMoney[i] = balance;
        GameCoreEvents::SendMoneyValueChanged(balance, m_currencies[i], difference);
    }
}

void VornaBank::AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                         const std::string& currencyID) {
    ZRCore::Umbrella::VornaMarketAccess* market = Market();
    if (market == nullptr) return;
    const std::string currency = OrDefault(currencyID);
    // With a ledger sum of -50 the balance reads as 0, so adding 80 expects 80, but the ledger
    // then holds 30. The two differ, and 30 is announced with 80.
    const std::int64_t expected = money + FetchCurrentMoney(currency);
    const std::int32_t amount = NarrowMoney(money, "VornaBank.AddMoney");
    // An iterator that is used again after the transaction, so m_currencies must not change in
    // between.
    const auto tracked = std::find(m_currencies.begin(), m_currencies.end(), currency);
    market->DoCurrencyTransaction(currency, amount, context);
    const std::int64_t balance = FetchCurrentMoney(currency);
    SendBankAnalyticsEvent(EARNED_CONTEXT, amount, balance, context, rewardType);
    // The balance after the change, which differs from the expected one when the ledger's sum was
    // below 0 or the amount was saturated.
    if (balance != expected) GameCoreEvents::SendMoneyValueChanged(balance, currency, money);
    if (tracked == m_currencies.end()) {
        engine::Debug::LogWarning("CurrencyID not found in the m_currencies array. Make sure to include all currencies used.");
        return;
    }
    // With the new balance on record, the next CheckCurrencies does not announce this change
    // again.
    m_prevMoney[static_cast<std::size_t>(tracked - m_currencies.begin())] = balance;
}

void VornaBank::OverrideMoney(std::int64_t money, const std::string& currencyId) {
    ZRCore::Umbrella::VornaMarketAccess* market = Market();
    if (market == nullptr) return;
    const std::string currency = OrDefault(currencyId);
    // The raw sum, so that a sum below 0 is cancelled too and the balance becomes exactly money.
    const std::int64_t old = market->GetLedgerSumForCurrency(currency);
    const std::int32_t amount = NarrowMoney(money, "VornaBank.OverrideMoney");
    // Two transactions, the first bringing the sum to 0 and the second setting the new amount:
    // from -20 to 100 the ledger gets 20, then 100.
    market->DoCurrencyTransaction(currency, NarrowMoney(-old, "VornaBank.OverrideMoney"),
                                  std::string(OVERRIDE_MONEY_DESCRIPTION));
    market->DoCurrencyTransaction(currency, amount, std::string(OVERRIDE_MONEY_DESCRIPTION));
    SendBankAnalyticsEvent(OVERRIDE_CONTEXT, amount, amount, std::string(), std::string());
    GameCoreEvents::SendMoneyValueChanged(FetchCurrentMoney(currency), currency, amount);
}

bool VornaBank::Purchase(std::int64_t cost, const std::string& description, const std::string& currencyID) {
    ZRCore::Umbrella::VornaMarketAccess* market = Market();
    if (market == nullptr) return false;
    const std::string currency = OrDefault(currencyID);
    const std::int64_t balance = FetchCurrentMoney(currency);
    // Checked before anything is sent or posted, so a refused purchase leaves no trace in
    // analytics or the ledger. A cost equal to the balance is accepted.
    if (balance < cost) return false;
    const std::int32_t amount = NarrowMoney(-cost, "VornaBank.Purchase");
    SendBankAnalyticsEvent(PURCHASE_CONTEXT, amount, balance - cost, std::string(), std::string());
    market->DoCurrencyTransaction(currency, amount, description);
    // Read back from the ledger, so the event reports what actually changed: a balance of 100 and
    // a cost of 30 give 70 with -30.
    const std::int64_t remaining = FetchCurrentMoney(currency);
    GameCoreEvents::SendMoneyValueChanged(remaining, currency, remaining - balance);
    return true;
}

}  // namespace ZRVorna
