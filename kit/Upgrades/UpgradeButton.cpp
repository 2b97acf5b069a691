/*
 * Drives an upgrade button through two modes, money and video. Start may enter video mode through
 * VideoSetup, and UpdateDisplay then prices the level and picks the look; it runs again on money
 * changes, on enabling and after a press. A press leads to MoneyPurchase or VideoPurchase, and
 * both raise the level through the manager, reset the saved counters that feed offers and hints,
 * and refresh the display. A money purchase can end in video mode again, through
 * OfferFreeNextLevel. The cached cost is shared by display, purchase and shake wave, so it must be
 * refreshed after each level change.
 */
#include "kit/Upgrades/UpgradeButton.h"

#include <string>
#include <utility>

#include "kit/PrizeBox/InGameRVOfferedAnalyticsButton.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "kit/Upgrades/UpgradeBank.h"
#include "kit/Upgrades/UpgradeManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Random.h"
#include "sdk/ads/RewardAdRequest.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AudioAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/economy/Bank/BaseBank.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/services/Audio/AudioManager.h"
#include "sdk/services/Audio/AudioSoundList.h"
#include "sdk/services/UserInterface/LocalisedText.h"

namespace ZRGameplay {

namespace {

using Bucket = BucketGameplaySubmodule;
using ZRUserInterface::LocalisedText;

// Precondition for the button's methods: the upgrade manager exists before the first of them runs.
UpgradeManager& Upgrades() { return *UpgradeManager::Instance(); }

// Counts 0 without the core or its use statistics, so an upgrade that asks for one or more games
// gets no video offer from VideoSetup.
int GamesPlayedThisBoot() {
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    return core && core->GetUseStats() ? core->GetUseStats()->GetNumberOfPlaysThisBoot() : 0;
}

// Success only for a video watched to the end.
void ShowRewardVideo(const std::string& location, std::function<void(bool)> done) {
    ZRAds::Ads::RewardAdRequest::Show(location, [done = std::move(done)](ZRAds::Ads::VideoResult result) {
        done(result == ZRAds::Ads::VideoResult::Finished);
    });
}

void PlayUpgradeSound() {
    ZRCore::Umbrella::AudioAccess* audio = ZRCore::Umbrella::Audio();
    const ZRAudio::AudioSoundList* sounds = audio ? audio->AudioSoundList() : nullptr;
    if (sounds) audio->PlayOneShotSFX(&sounds->UpgradeButton, 1.0f, ZRAudio::AudioManager::CHANNEL_SFX, 1.0f);
}

}  // namespace

void UpgradeButton::SetTexts(engine::ui::Text* costText, engine::ui::Text* nameText, engine::ui::Text* levelText,
                             engine::ui::Text* valueText) {
    m_costText = costText;
    m_nameText = nameText;
    m_levelText = levelText;
    m_valueText = valueText;
}

void UpgradeButton::SetHintObjects(engine::GameObject* hintArrow, engine::GameObject* uiBlocker) {
    m_FTUEUpgradeArrow = hintArrow;
    m_uiBlocker = uiBlocker;
}

void UpgradeButton::SetCurrency(std::string currencyDescription, std::string currencyID) {
    m_currencyDescription = std::move(currencyDescription);
    m_currencyID = std::move(currencyID);
}

void UpgradeButton::Awake() {
    using ZRGameCore::Events::GameCoreEvents;
    // The arguments are ignored: a change in any currency refreshes the button.
    m_moneyChanged = GameCoreEvents::MoneyValueChanged().Subscribe(
        [this](std::int64_t, const std::string&, std::int64_t) { UpdateDisplay(); });
    // An offer that does not persist loses its count when a game starts, so counting towards a
    // later offer begins at 0; the button's present mode stays as it is.
    m_gameStarted = GameCoreEvents::GameStarted().Subscribe([this] {
        if (!Upgrades().GetAdPersists(m_upgradeType) && m_costType == CostType::VIDEO)
            Bucket::SetUpgradeUnaffordCount(m_upgradeType, 0);
    });
    m_animatorHelper = gameObject()->GetComponent<AnimatorHelper>();
    m_button = gameObject()->GetComponentInChildren<engine::ui::Button>();
    if (m_button) m_click = m_button->onClick().Subscribe([this] { OnPressed(); });
}

void UpgradeButton::Start() {
    if (!Upgrades().GetCostAdLocation(m_upgradeType).empty()) VideoSetup();
    if (m_nameText) m_nameText->SetText(Upgrades().GetName(m_upgradeType));
    // The cost as known now: 0 unless the video set-up has just priced the level.
    if (UpgradeBank::CanAfford(m_upgradeCost)) Bucket::IncrementAndSetUpgradeAffordCount(m_upgradeType, 1);
    // A negative order leaves the button at the place it has in the scene.
    if (const int order = Upgrades().GetOrder(m_upgradeType); order >= 0) transform()->SetSiblingIndex(order);
    UpdateDisplay();
    m_started = true;
}

void UpgradeButton::OnEnable() {
    // An enable that comes before Start is skipped, because Start does the first refresh itself
    // after the video set-up.
    if (m_started) UpdateDisplay();
}

// Runs once, from Start, for upgrades that have an ad location. The early return also leaves the
// cost unpriced and the counter untouched.
void UpgradeButton::VideoSetup() {
    if (GamesPlayedThisBoot() < Upgrades().GetGamesPlayedThisBootForVideoReward(m_upgradeType)) return;
    m_upgradeCost = Upgrades().GetCost(m_upgradeType);
    if (UpgradeBank::Balance() >= m_upgradeCost) {
        Bucket::SetUpgradeUnaffordCount(m_upgradeType, 0);
        return;
    }
    const int unaffordable = Bucket::IncrementAndSetUpgradeUnaffordCount(m_upgradeType, 1);
    const int target = Upgrades().GetCantAffordVideoRewardTarget(m_upgradeType);
    // With a target of 3, a count of 2 leaves the button on money and a count of 3 switches it to
    // video; a negative target never does.
    if (target >= 0 && unaffordable >= target) EnterVideoMode();
}

void UpgradeButton::EnterVideoMode() {
    Play(ANIM_UPGRADEBUTTON_RV);
    m_costType = CostType::VIDEO;
    // The button may have been disabled as unaffordable, and the video must be open to a player
    // without the money.
    SetInteractable(true);
    if (OfferAnalytics()) return;
    // On the button itself, whose clicks it counts as the offer taken.
    engine::GameObject* object = m_button ? m_button->gameObject() : gameObject();
    auto* offer = object->AddComponent<InGameRVOfferedAnalyticsButton>();
    offer->SetOfferReward(std::string(OFFER_PREFIX) + m_upgradeType);
    offer->SetAdLocation(Upgrades().GetCostAdLocation(m_upgradeType));
}

// Must look on the same object that EnterVideoMode attaches to, or a second entry would add a
// second offer and OnVideoPurchased would not find the one to remove.
InGameRVOfferedAnalyticsButton* UpgradeButton::OfferAnalytics() const {
    const engine::GameObject* object = m_button ? m_button->gameObject() : gameObject();
    return object->GetComponent<InGameRVOfferedAnalyticsButton>();
}

// The cost comes first because the hint and the affordability test read it, and the cap comes last
// because its look overwrites the level and cost texts. In video mode below the cap, neither the
// animation nor the interactable state is touched, so a money change does not undo the offer.
void UpgradeButton::UpdateDisplay() {
    UpgradeManager& upgrades = Upgrades();
    m_upgradeCost = upgrades.GetCost(m_upgradeType);
    if (m_costText) m_costText->SetText(upgrades.GetCostFormatted(m_upgradeType));
    if (m_valueText) m_valueText->SetText(upgrades.GetValueFormatted(m_upgradeType));
    if (m_levelText) m_levelText->SetText(LocalisedText::Format(m_levelFormat, upgrades.GetLevel(m_upgradeType) + 1));
    UpdateHint(UpgradeBank::CanAfford(m_upgradeCost));
    if (upgrades.IsAtLevelCap(m_upgradeType)) {
        ShowMaxLook();
    } else if (m_costType == CostType::MONEY) {
        const bool affordable = UpgradeBank::Balance(m_currencyID) >= m_upgradeCost;
        SetInteractable(affordable);
        Play(affordable ? ANIM_UPGRADEBUTTON_DEFAULT : ANIM_UPGRADEBUTTON_DISABLED);
    }
}

// The early return for a missing arrow is what lets SetHint use the arrow without a test of its
// own.
void UpgradeButton::UpdateHint(bool affordable) {
    if (!m_FTUEUpgradeArrow) return;
    if (Upgrades().IsAtLevelCap(m_upgradeType)) {
        SetHint(false);
        return;
    }
    const int attempts = Upgrades().GetAttemptsWhilstAvailableBeforeUpgradeHint(m_upgradeType);
    // With 3 attempts configured, an affordable upgrade gets its hint once the saved count reaches
    // 3, even if it was bought before. At -1 this route is off, and only an affordable upgrade
    // never bought with money is hinted.
    if (affordable && attempts != -1 && Bucket::GetUpgradeAffordCount(m_upgradeType, 0) >= attempts) {
        // In video mode the hint keeps whatever state it had.
        if (m_costType != CostType::VIDEO) SetHint(true);
        return;
    }
    SetHint(affordable && !Bucket::GetUpgradePurchased(m_upgradeType, false));
}

void UpgradeButton::SetHint(bool active) {
    // The manager is told first, so that AreAllHintsActive below can take this hint into account.
    Upgrades().SetUpgradeHintActive(m_upgradeType, active);
    m_FTUEUpgradeArrow->SetActive(active);
    if (m_uiBlocker && Upgrades().GetForceUpdateOnHint(m_upgradeType))
        m_uiBlocker->SetActive(Upgrades().AreAllHintsActive());
}

void UpgradeButton::ShowMaxLook() {
    const std::string max = LocalisedText::Get(MAX_TEXT_KEY);
    if (m_levelText) m_levelText->SetText(max);
    if (m_costText) m_costText->SetText(max);
    SetInteractable(false);
    Play(ANIM_UPGRADEBUTTON_MAXED);
}

void UpgradeButton::ShowDefaultLook() {
    Play(UpgradeBank::Balance() < m_upgradeCost ? ANIM_UPGRADEBUTTON_DISABLED : ANIM_UPGRADEBUTTON_DEFAULT);
}

void UpgradeButton::OnPressed() {
    if (m_costType == CostType::VIDEO)
        VideoPurchase();
    else
        MoneyPurchase();
    StartCoroutine(PressAnimation());
}

engine::Routine UpgradeButton::PressAnimation() {
    // The frame's wait lets a money purchase set its resting look first; the press animation then
    // starts after it, and its end calls UpdateDisplay to settle the state.
    co_await engine::NextFrame{};
    Play(ANIM_UPGRADEBUTTON_PRESSED, [self = engine::Ref<UpgradeButton>(this)] {
        if (self) self->UpdateDisplay();
    });
}

void UpgradeButton::VideoPurchase() {
    // The video may end after the button has gone; its answer then changes nothing.
    ShowRewardVideo(Upgrades().GetCostAdLocation(m_upgradeType), [self = engine::Ref<UpgradeButton>(this)](bool watched) {
        if (!self) return;
        if (watched)
            self->OnVideoPurchased();
        else
            self->UpdateDisplay();
    });
}

void UpgradeButton::OnVideoPurchased() {
    // The offer was taken: its event goes as the component does.
    if (InGameRVOfferedAnalyticsButton* offer = OfferAnalytics()) engine::Object::Destroy(offer);
    Bucket::SetUpgradeUnaffordCount(m_upgradeType, 0);
    Upgrades().Upgrade(m_upgradeType, true, m_currencyID, 1.0f);
    // Back to money before the refresh, since UpdateDisplay sets the interactable state and look
    // below the cap in money mode only.
    m_costType = CostType::MONEY;
    UpdateDisplay();
    ShowDefaultLook();
    PlayPressEffect();
}

// Charges the cached cost, which is the price last worked out for the display; the refresh after
// the upgrade prices the next level.
void UpgradeButton::MoneyPurchase() {
    ZRGameCore::Bank::BaseBank* bank = UpgradeBank::Get();
    // The cap is checked first, so that a press at the cap charges nothing.
    if (Upgrades().IsAtLevelCap(m_upgradeType) || !bank ||
        !bank->Purchase(m_upgradeCost, m_currencyDescription, m_currencyID)) {
        // Not final: the press animation ends in UpdateDisplay, which enables the button again if
        // the level is below the cap and affordable.
        SetInteractable(false);
        return;
    }
    PlayUpgradeSound();
    Bucket::SetUpgradeAffordCount(m_upgradeType, 0);
    PlayPressEffect();
    Upgrades().Upgrade(m_upgradeType, false, m_currencyID, 1.0f);
    Bucket::SetUpgradeUnaffordCount(m_upgradeType, 0);
    Bucket::SetUpgradePurchased(m_upgradeType, true);
    UpdateDisplay();
    if (Upgrades().IsAtLevelCap(m_upgradeType))
        ShowMaxLook();
    else
        ShowDefaultLook();
    // Comes last, so that the video look replaces the resting look just played.
    OfferFreeNextLevel();
}

void UpgradeButton::OfferFreeNextLevel() {
    UpgradeManager& upgrades = Upgrades();
    if (upgrades.GetCost(m_upgradeType) <= UpgradeBank::Balance() || !upgrades.GetFreeUpgradeAfterUpgrading(m_upgradeType))
        return;
    // The offer goes on when the roll is below the chance: at a chance of 25, a roll of 24 passes
    // and 25 does not, and a chance of 0 never passes.
    if (ZRCore::Random::Range(0, UpgradeManager::MAX_CHANCE_FREE_UPGRADE) >=
        upgrades.GetFreeUpgradeAfterUpgradingChance(m_upgradeType))
        return;
    if (!upgrades.GetCostAdLocation(m_upgradeType).empty()) EnterVideoMode();
}

void UpgradeButton::PlayPressEffect() {
    if (!m_onPressVFX) return;
    // The copy is a child of the button, so it moves with it, and is destroyed after
    // VFX_PRESS_SPAWN_TIME.
    engine::GameObject* effect = engine::Object::Instantiate(m_onPressVFX, transform());
    if (!effect) return;
    effect->SetActive(true);
    engine::Object::Destroy(effect, VFX_PRESS_SPAWN_TIME);
}

void UpgradeButton::Play(std::string_view state, std::function<void()> onFinished) {
    if (m_animatorHelper)
        m_animatorHelper->Play(state, std::move(onFinished));
    else if (onFinished)
        onFinished();
}

void UpgradeButton::SetInteractable(bool interactable) {
    if (m_button) m_button->SetInteractable(interactable);
}

void UpgradeButton::SetWaveAnimParams(int index, float waveButtonDelay, float waveDelay) {
    m_index = index;
    StartCoroutine(ShakeWave(static_cast<float>(index) * waveButtonDelay, waveDelay));
}

// The first delay is added once and the offset then lasts. Index 2 with delays of 0.1 and 3 first
// reaches its test at about 3.2 seconds, then about every 3 seconds, staying 0.2 behind index 0.
engine::Routine UpgradeButton::ShakeWave(float firstDelay, float waveDelay) {
    co_await engine::WaitForSeconds{firstDelay};
    while (true) {
        co_await engine::WaitForSeconds{waveDelay};
        // Tested anew on each pass, so an unaffordable button skips that shake but stays in the
        // wave.
        if (UpgradeBank::Balance() >= m_upgradeCost)
            Play(ANIM_UPGRADEBUTTON_SHAKE, [self = engine::Ref<UpgradeButton>(this)] {
                if (self) self->Play(ANIM_UPGRADEBUTTON_DEFAULT);
            });
    }
}

}  // namespace ZRGameplay
