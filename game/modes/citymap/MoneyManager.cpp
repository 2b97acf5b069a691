/*
 * Turns the time since the last visit into coins, pays each one when it is collected, and stores
 * what is left for the next visit. The spawn fixes the value of one coin in m_split, and both the
 * payment and the save on leaving multiply or pay by that same number, so it has to stay constant
 * while coins are on the map. A collected coin passes through the interstitial's callback, the
 * bank and a delayed return to the pool. What SaveOnLeaving writes is what GetCashAvailable reads
 * on the next visit.
 */
#include "game/modes/citymap/MoneyManager.h"

#include <string>

#include "game/analytics/MoneyAnalytics.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "game/modes/citymap/AwayEarnings.h"
#include "game/modes/citymap/DragCamera.h"
#include "game/save/BucketGameplay.h"
#include "sdk/settings/VornaGameSettings.h"
#include "kit/Upgrades/UpgradeBank.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/economy/Bank/BaseBank.h"
#include "sdk/services/GameCore/CoroutineUtils.h"

using ZRCore::Utils::TimeUtils;

int MoneyManager::GetCashAvailable() {
    // One clock reading serves both as the current time and as the fallback for the stored one, so
    // without a stored visit secondsAway is exactly 0.
    const std::int64_t now = TimeUtils::GetEpochTimeSeconds();
    AwayEarnings::Inputs in{.secondsAway = now - BucketGameplay::GetLastTimeInCityMap(now),
                            .moneyLeft = BucketGameplay::GetCityMapMoneyLeft(0),
                            .levelIndex = ZRCore::Umbrella::GameCoreAccess::CurrentLevel()};
    // Without settings the tuning fields keep whatever defaults AwayEarnings::Inputs gives them.
    if (const auto settings = Zarrow::GetGameSettings()) {
        const auto& game = settings->halvornGameSettings;
        in.baseEarnings = game.earningsSettings.baseEarnings;
        in.earningsModifier = game.earningsSettings.earningsModifier;
        in.percentageOfLevelEarnings = game.cityMapSettings.percentageOfLevelEarnings;
        in.minTimeAwayMs = game.cityMapSettings.minTimeAway;
        in.maxTimeAwayMs = game.cityMapSettings.maxTimeAway;
    }
    return AwayEarnings::Cash(in);
}

// Orders count from 0, so adding 1 gives the number of unlocked territories, and -1 leaves only
// the starting coins. The sum is truncated once, at the end: with 1.5 coins per level and 3
// starting coins, order 2 gives 4.5 + 3 = 7.5, hence 7.
int MoneyManager::CoinCount(int lastAreaUnlocked) const {
    return static_cast<int>(Settings().moniesPerLevel * static_cast<float>(lastAreaUnlocked + 1) +
                            static_cast<float>(Settings().startingMonies));
}

void MoneyManager::Awake() {
    m_leaving = GameplayEvents::LeavingCityMap().Subscribe([this] { SaveOnLeaving(); });
    m_zoneUnlockFinished = GameplayEvents::ZoneUnlockFinished().Subscribe([this] { TransitionToClosestMoney(); });
}

void MoneyManager::Start() { StartCoroutine(SpawnNextFrame()); }

void MoneyManager::OnDestroy() {
    m_leaving.Reset();
    m_zoneUnlockFinished.Reset();
}

engine::Routine MoneyManager::SpawnNextFrame() {
    // The zone manager registers the territories in its first frame; the coins keep clear of them.
    co_await engine::NextFrame{};
    const int cash = GetCashAvailable();
    if (cash <= 0) co_return;
    const int count = CoinCount(BucketGameplay::GetLastAreaUnlocked(-1));
    // Integer division: 100 over 7 coins makes 14 each, 98 in all. The test on count prevents a
    // division by zero, and the loop below then places nothing.
    m_split = count > 0 ? cash / count : 0;
    for (int index = 0; index < count; ++index) {
        Money* money = GetElement();
        if (!money) co_return;
        money->Config([this](Money* collected) { OnCollect(collected); }, index);
        money->transform()->SetPosition(GetPositionAvoidingTransforms());
    }
}

void MoneyManager::OnCollect(Money* money) {
    // The payment does not depend on the map outliving the interstitial: the money is the player's.
    const engine::Ref<MoneyManager> self(this);
    const engine::Ref<Money> coin(money);
    // The amount is copied before the ad starts, so the callback can pay without reading the
    // manager, which may be gone by then.
    const int amount = m_split;
    Zarrow::ShowInterstitialAd(std::string(AdLocations::INT_META_COLLECT), [self, coin, amount] {
        if (ZRGameCore::Bank::BaseBank* bank = ZRGameplay::UpgradeBank::Get()) {
            bank->AddMoney(amount, std::string(BANK_CONTEXT), std::string(REWARD_TYPE), {});
            MoneyAnalytics::OnCollect(amount);
        }
        if (self) self->StartCoroutine(self->ReturnLater(coin));
    });
}

engine::Routine MoneyManager::ReturnLater(engine::Ref<Money> money) {
    co_await engine::WaitForSeconds{DELAY};
    // The coin can be destroyed during the wait, so the reference is tested again after it.
    if (money) ReturnElement(money.Get());
}

void MoneyManager::SaveOnLeaving() {
    // A pressed coin stays among the active elements until ReturnLater removes it, hence the
    // filter. With 5 active coins, 2 of them pressed, and a split of 14, the stored value is 42.
    int uncollected = 0;
    // A coin once pressed is paid, or is being paid by its interstitial: it is not money left.
    for (const Money* money : GetActiveElements())
        if (!money->IsPressed()) ++uncollected;
    BucketGameplay::SetLastTimeInCityMap(TimeUtils::GetEpochTimeSeconds());
    BucketGameplay::SetCityMapMoneyLeft(uncollected * m_split);
    Zarrow::Save();
}

void MoneyManager::TransitionToClosestMoney() {
    // With at least one active element the search below has a coin to return, so its result is
    // used unchecked.
    if (GetNumActiveElements() == 0 || !m_camera) return;
    Money* nearest = GetNearestElement(m_camera->transform()->position());
    m_camera->EnableUserMovement(false);
    // The glide's end callback holds a reference instead of this, so it needs only the camera to
    // be alive to give movement back to the player.
    const engine::Ref<DragCamera> camera = m_camera;
    m_camera->LerpToWorldPos(nearest->transform()->position(), [camera] {
        if (camera) camera->EnableUserMovement(true);
    }, false);
}
