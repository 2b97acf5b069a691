/*
 * Drives one item button from the manager's state. Config stores the item and fills in the fixed
 * content, while UpdateButton works out everything that changes: whether it can be pressed, which
 * parts show and which animation plays. A press equips, starts a video or buys, and the outcome is
 * read back through UpdateButton, so no state of its own has to be kept in step. The shop's
 * roulette uses the same animator through the two random-selection methods.
 */
#include "game/cosmetics/ObjectCustomisationUIItem.h"

#include <algorithm>

#include "game/facade/Zarrow.h"
#include "kit/ObjectCustomisation/CosmeticsBank.h"
#include "kit/ObjectCustomisation/ObjectCustomisationAdLocations.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "sdk/economy/Events/GameCoreEvents.h"

namespace ZRGameplay {

namespace {

[[nodiscard]] ObjectCustomisationManager& Manager() { return *ObjectCustomisationManager::Instance(); }

}  // namespace

void ObjectCustomisationUIItem::SetParts(Parts parts) {
    m_icon = parts.icon;
    m_lockedImage = parts.lockedImage;
    m_lockedText = parts.lockedText;
    m_price = parts.price;
    m_mainButton = parts.mainButton;
    m_videoRewardButton = parts.videoRewardButton;
    m_animator = parts.animator;
    m_vfx = std::move(parts.vfx);
    m_vfxParent = parts.vfxParent;
    m_unlockTextKey = std::move(parts.unlockTextKey);
    m_priceFormat = std::move(parts.priceFormat);
}

// The press handler is subscribed once and survives disabling, unlike the two in OnEnable. The
// main button has to be set by then, or presses are never heard.
void ObjectCustomisationUIItem::Awake() {
    if (m_mainButton) m_pressed = m_mainButton->onClick().Subscribe([this] { OnButtonPressed(); });
}

void ObjectCustomisationUIItem::OnEnable() {
    m_moneyValueChanged = ZRGameCore::Events::GameCoreEvents::MoneyValueChanged().Subscribe(
        [this](std::int64_t, const std::string&, std::int64_t) { UpdateButton(); });
    m_itemEquipped = ObjectCustomisationEvents::ItemEquipped().Subscribe(
        [this](ObjectCustomisationEvents::Item) { UpdateButton(); });
    // The button can be enabled before Config has given it an item. When it is enabled again
    // later, this catches up on changes missed while the subscriptions were off.
    if (m_customisationItemData) UpdateButton();
}

void ObjectCustomisationUIItem::OnDisable() {
    m_moneyValueChanged.Reset();
    m_itemEquipped.Reset();
}

void ObjectCustomisationUIItem::Config(std::shared_ptr<ObjectCustomisationItemData> item) {
    m_customisationItemData = std::move(item);
    Config();
}

// The client id is copied first because UpdateButton and the unlock check below ask the manager by
// id.
void ObjectCustomisationUIItem::Config() {
    if (!m_customisationItemData) return;
    m_clientId = m_customisationItemData->clientID;
    m_upgradeCategory = m_customisationItemData->Category();
    if (m_icon) m_icon->SetSprite(m_customisationItemData->displayImage.Get());
    if (m_price) m_price->SetText(PriceText());
    UpdateButton();
    // Counts an offer on each set-up of a locked video item, not on each refresh, which is why it
    // is here and not in UpdateButton.
    if (!Manager().HasUnlocked(m_clientId) && m_customisationItemData->isRewardVideo)
        Zarrow::IncreaseRewardAdOfferedCount();
}

std::string ObjectCustomisationUIItem::PriceText() const {
    const std::int32_t price = m_customisationItemData->price;
    // With no format key, 1500 becomes "$1,500". Otherwise the key's localised text receives the
    // price as its argument.
    if (m_priceFormat.empty()) return ZRCore::Format("${0:#,##0}", price);
    return Zarrow::GetLocalisedText(m_priceFormat, price);
}

void ObjectCustomisationUIItem::SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void ObjectCustomisationUIItem::UpdateButton() {
    if (!m_customisationItemData) return;
    ObjectCustomisationManager& manager = Manager();
    const ObjectCustomisationItemData& item = *m_customisationItemData;
    const bool unlocked = manager.HasUnlocked(m_clientId);
    const bool progressReward = manager.IsProgressReward(item);
    // A progress reward that was skipped is offered like a video item.
    const bool video = item.isRewardVideo || (progressReward && manager.IsProgressRewardSkipped(item));
    const bool affordable = manager.CanAfford(m_clientId, true);
    const auto& equippedIds = manager.GetEquippedItemsClientIDs();
    const bool equipped = std::ranges::find(equippedIds, m_clientId) != equippedIds.end();
    const bool multiEquip = ObjectCustomisationManager::IsItemMultiEquip(item);
    const bool available = ObjectCustomisationManager::IsItemAvailable(&item);

    if (m_mainButton) {
        // Start from the general rule, then narrow it. Random-unlock items and progress rewards
        // not yet skipped cannot be obtained here, so they respond only once unlocked. Any other
        // locked item must also be available, even if affordable or multi-equip.
        bool pressable = unlocked || affordable || multiEquip;
        if (item.isRandomUnlock || (progressReward && !video))
            pressable = pressable && unlocked;
        else if (!unlocked && !available)
            pressable = false;
        m_mainButton->SetInteractable(pressable);
    }
    SetShown(m_videoRewardButton.Get(), !unlocked && video);
    // A price appears only where pressing can buy: not on unlocked, video or random-unlock items.
    SetShown(m_price.Get(), !unlocked && !video && !item.isRandomUnlock);
    SetShown(m_lockedImage.Get(), !unlocked);
    // The level is shown one higher than stored, so an unlock level of 4 reads as 5 after the
    // localised text.
    if (m_lockedText)
        m_lockedText->SetText(Zarrow::GetLocalisedText(m_unlockTextKey) + " " +
                              std::to_string(ObjectCustomisationManager::GetUnlockLevel(item) + 1));

    // The first match wins, so the order is the priority. A locked item that is both unavailable
    // and too dear plays the unavailable state, and an available video item that fails the afford
    // check plays the cannot-afford state.
    if (unlocked && equipped)
        Play(ANIM_EQUIPPED);
    else if (unlocked)
        Play(ANIM_EQUIP);
    else if (!available)
        Play(ANIM_UNAVAILABLE);
    else if (progressReward && !video)
        Play(ANIM_PROGRESS_REWARD);
    else if (!affordable)
        Play(ANIM_CANT_AFFORD);
    else if (video)
        Play(ANIM_RV_LOCKED);
    else
        Play(ANIM_HIGHLIGHTED_AVAILABLE);
}

void ObjectCustomisationUIItem::OnButtonPressed() {
    if (!m_customisationItemData) return;
    // Sent before anything else; the shop screen answers by blocking input for a moment, which
    // keeps quick second presses out.
    ObjectCustomisationEvents::SendObjectCustomisationButtonPressed();
    ObjectCustomisationManager& manager = Manager();
    const ObjectCustomisationItemData& item = *m_customisationItemData;
    if (manager.HasUnlocked(m_clientId)) {
        ShowVFX();
        manager.ToggleEquipped(item);
    } else if (item.isRewardVideo) {
        // The video can end after the shop has closed: the button is then gone and nothing unlocks.
        Zarrow::ShowRewardAd(
            std::string(ObjectCustomisationAdLocations::UNLOCK_ITEM),
            [button = engine::Ref<ObjectCustomisationUIItem>(this)] {
                if (button) button->AdSuccess();
            },
            {});
        // Nothing has changed yet, so there is no refresh here; AdSuccess does it once the video
        // has been watched.
        return;
    } else if (CosmeticsBank::Purchase(item.price, m_clientId)) {
        ShowVFX();
        Play(ANIM_PURCHASE);
        manager.PurchaseCustomisation(item, true);
    }
    UpdateButton();
}

void ObjectCustomisationUIItem::AdSuccess() {
    if (!m_customisationItemData) return;
    ShowVFX();
    Manager().UnlockCustomisation(*m_customisationItemData, true);
    UpdateButton();
}

void ObjectCustomisationUIItem::ShowVFX() {
    // The effect removes itself, so the new object is not stored.
    if (m_vfx) engine::Object::Instantiate(m_vfx, m_vfxParent.Get());
}

void ObjectCustomisationUIItem::PlayRandomSelectionPickHint(Callback onComplete) {
    Play(ANIM_RANDOM_PICK_HINT, std::move(onComplete));
}

void ObjectCustomisationUIItem::PlayRandomSelectionPicked(Callback onComplete) {
    Play(ANIM_RANDOM_PICKED, std::move(onComplete));
}

// Without an animator the callback runs at once. The roulette depends on this, as it charges and
// unblocks input in that callback.
void ObjectCustomisationUIItem::Play(std::string_view state, Callback onComplete) const {
    if (m_animator)
        m_animator->Play(state, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

}  // namespace ZRGameplay
