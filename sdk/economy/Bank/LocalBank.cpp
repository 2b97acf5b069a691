/*
 * Keeps balances in the game-core save bucket and tells the rest of the game about each change.
 * AddMoney, OverrideMoney and Purchase share one pattern: read the old balance, store the new one,
 * then send MoneyValueChanged with the new balance and the difference. Analytics receives the
 * amount narrowed to 32 bits, while the stored balance and the event keep all 64.
 */
#include "sdk/economy/Bank/LocalBank.h"

#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/economy/Bank/MoneyNarrowing.h"
#include "sdk/economy/Events/GameCoreEvents.h"

namespace ZRGameCore::Bank {

using Events::GameCoreEvents;
using ZRCore::SaveData::BucketBase;
using ZRCore::SaveData::BucketGameCore;

void LocalBank::MigrateOldBankKeyDataToNewKey() {
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    if (core == nullptr) return;
    BucketBase* oldBucket = core->GetBucketForKey(std::string(OLD_SIMPLE_BANK_BUCKET_KEY));
    // No bucket for the old key means there is nothing to move, so this ends without a log. It
    // runs at each InitialiseBank.
    if (oldBucket == nullptr) return;
    // Without the destination the balances stay where they are rather than being dropped.
    BucketGameCore* gameCore = BucketGameCore::GetBucket();
    if (gameCore == nullptr) {
        ZRCore::Debugging::Debugger::Error(
            "LocalBank: the game-core bucket is not registered, so the old simple bank's balances stay in place");
        return;
    }
    oldBucket->TransferKeyAndSubkeys(OLD_SIMPLE_BANK_KEY, BucketGameCore::SIMPLE_BANK_MONEY_CORE, *gameCore);
}

void LocalBank::InitialiseBank(IDelegate* del) {
    // The order matters: the base subscribes first, so it hears the announcement below, and the
    // migration comes before that announcement so the balance sent already includes the moved
    // money.
    BaseBank::InitialiseBank(del);
    MigrateOldBankKeyDataToNewKey();
    GameCoreEvents::SendMoneyValueChanged(FetchCurrentMoney(std::string()), std::string(), 0);
}

std::int64_t LocalBank::FetchCurrentMoney(const std::string& currencyID) const {
    return BucketGameCore::GetSimpleBankMoneyCore(currencyID, 0);
}

void LocalBank::AddMoney(std::int64_t money, const std::string& context, const std::string& rewardType,
                         const std::string& currencyID) {
    const std::int64_t total = money + FetchCurrentMoney(currencyID);
    // Stored before the event goes out, because BaseBank answers the event by fetching the balance
    // again and would otherwise record the old one.
    Store(currencyID, total);
    SendBankAnalyticsEvent(EARNED_CONTEXT, NarrowMoney(money, "LocalBank.AddMoney"), total, context, rewardType);
    GameCoreEvents::SendMoneyValueChanged(total, currencyID, money);
}

void LocalBank::OverrideMoney(std::int64_t money, const std::string& currencyId) {
    // Read before Store replaces it, as the event needs the difference: going from 500 to 200
    // announces 200 with -300.
    const std::int64_t old = FetchCurrentMoney(currencyId);
    SendBankAnalyticsEvent(OVERRIDE_CONTEXT, NarrowMoney(money, "LocalBank.OverrideMoney"), money,
                           std::string(OVERRIDE_CONTEXT), std::string());
    Store(currencyId, money);
    GameCoreEvents::SendMoneyValueChanged(money, currencyId, money - old);
}

bool LocalBank::Purchase(std::int64_t cost, const std::string& /*description*/, const std::string& currencyID) {
    const std::int64_t balance = FetchCurrentMoney(currencyID);
    // A cost equal to the balance passes and leaves 0. With 120 and a cost of 50, 70 is stored and
    // the event carries 70 and -50.
    if (balance < cost) return false;
    const std::int64_t remaining = balance - cost;
    SendBankAnalyticsEvent(PURCHASE_CONTEXT, NarrowMoney(-cost, "LocalBank.Purchase"), remaining, std::string(),
                           std::string());
    Store(currencyID, remaining);
    GameCoreEvents::SendMoneyValueChanged(remaining, currencyID, -cost);
    return true;
}

void LocalBank::Store(const std::string& currencyID, std::int64_t money) {
    BucketGameCore::SetSimpleBankMoneyCore(currencyID, money);
}

}  // namespace ZRGameCore::Bank
