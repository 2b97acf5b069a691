#include "sdk/economy/Bank/LocalBank.h"

#include <string>

#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/services/Debugging/Debugger.h"

namespace ZRGameCore::Bank {

using ZRCore::SaveData::BucketBase;
using ZRCore::SaveData::BucketGameCore;

void LocalBank::MigrateOldBankKeyDataToNewKey() {
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    if (core == nullptr) return;
    BucketBase* oldBucket = core->GetBucketForKey(std::string(OLD_SIMPLE_BANK_BUCKET_KEY));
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

}  // namespace ZRGameCore::Bank
