/*
 * Runs one chest from the tap to the reveal. OnPress passes its guards, takes one value from the
 * pop-up and lets the sign of that value choose between the cosmetic and the money branch. Both
 * report to the pop-up through OpenAnimFinished, normally when the animation started by Play ends.
 * Config has to hand over the pop-up first, since a tap without a parent is ignored.
 */
#include "kit/PrizeBox/PrizeBoxCell.h"

#include <string>

#include "kit/ObjectCustomisation/InventoryItemData.h"
#include "kit/PrizeBox/BucketPrizeBox.h"
#include "kit/PrizeBox/PopUpPrizeBox.h"
#include "kit/PrizeBox/PrizeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AudioAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/services/Audio/AudioManager.h"
#include "sdk/services/Audio/AudioSoundList.h"

namespace ZRGameplay {

namespace {

using Clip = ZRAudio::AudioClipReference ZRAudio::AudioSoundList::*;

// The clip is a pointer to member, so a caller names a sound without holding the list. Without
// audio access or a sound list the call does nothing.
void PlayPrizeSound(Clip clip) {
    ZRCore::Umbrella::AudioAccess* audio = ZRCore::Umbrella::Audio();
    const ZRAudio::AudioSoundList* sounds = audio ? audio->AudioSoundList() : nullptr;
    if (sounds) audio->PlayOneShotSFX(&(sounds->*clip), 1.0f, ZRAudio::AudioManager::CHANNEL_SFX, 1.0f);
}

void SaveAllBuckets() {
    if (ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core()) core->SaveBucketData();
}

}  // namespace

void PrizeBoxCell::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>())
        m_pressed = button->onClick().Subscribe([this] { OnPress(); });
}

void PrizeBoxCell::SetParts(AnimatorHelper* animHelper, engine::ui::Text* prizeAmount, engine::ui::Image* prizeImage) {
    m_animHelper = animHelper;
    m_prizeAmount = prizeAmount;
    m_prizeImage = prizeImage;
}

void PrizeBoxCell::Config(PopUpPrizeBox* parent) { m_parent = parent; }

void PrizeBoxCell::OnPress() {
    PopUpPrizeBox* parent = m_parent.Get();
    if (m_isOpen || !parent || !parent->CanOpenMore()) return;
    // Set before any prize is taken, so a second tap cannot draw another value and a running
    // wiggle leaves the chest alone.
    m_isOpen = true;
    BucketPrizeBox::IncrementAndSetPrizeBoxChestIndex(1);
    m_prizeValue = parent->GetNextUnlockValue();
    // Any value below 0 means a cosmetic, with COSMETIC_PRIZE being -1. A value of 0 is still
    // money and shows as "0".
    if (m_prizeValue < 0)
        OpenCosmetic();
    else
        OpenMoney();
    parent->OpenBox();
}

void PrizeBoxCell::OpenCosmetic() {
    PrizeManager* prizes = PrizeManager::Instance();
    const InventoryItemData* item = prizes ? prizes->GetNextUnlock() : nullptr;
    if (!item) {
        // The pop-up counts this chest as opening; with nothing to show it has finished at once.
        m_parent->OpenAnimFinished();
        return;
    }
    m_parent->SetUnlockID(item->clientID);
    Play(ANIM_PRIZECHESTCELL_TOPPRIZEOPEN);
    if (m_prizeImage) m_prizeImage->SetSprite(item->displayImage.Get());
    if (!item->clientID.empty()) prizes->UnlockItem(*item);
    PlayPrizeSound(&ZRAudio::AudioSoundList::PrizeBoxTopReward);
    // Moves on only after the item was fetched and unlocked, because GetNextUnlock reads this
    // saved index: from 4 it becomes 5, and the next cosmetic chest asks for entry 5.
    BucketPrizeBox::IncrementAndSetPrizeBoxCurrentIndex(1);
    // Comes last so that the unlocked list and the moved index go into the same save.
    SaveAllBuckets();
}

void PrizeBoxCell::OpenMoney() {
    Play(ANIM_PRIZECHESTCELL_CHESTOPEN);
    if (m_prizeAmount) m_prizeAmount->SetText(std::to_string(m_prizeValue));
    m_parent->AddToPrizeMoney(m_prizeValue);
    PlayPrizeSound(&ZRAudio::AudioSoundList::PrizeBoxCoins);
}

void PrizeBoxCell::Play(std::string_view state) {
    // Captures the parent reference instead of this, so the callback does not touch the cell. The
    // parent is tested again because it may be gone when the animation ends.
    auto finished = [parent = m_parent] {
        if (parent) parent->OpenAnimFinished();
    };
    if (m_animHelper)
        m_animHelper->Play(state, finished);
    else
        finished();
}

void PrizeBoxCell::Wiggle() {
    if (m_isOpen || !m_animHelper) return;
    m_animHelper->Play(ANIM_PRIZECHESTCELL_IDLESHAKE, [self = engine::Ref<PrizeBoxCell>(this)] {
        // The chest may have been opened or destroyed during the shake; without these tests the
        // default state would replace the opening animation.
        if (self && !self->m_isOpen && self->m_animHelper) self->m_animHelper->Play(ANIM_PRIZECHESTCELL_DEFAULT);
    });
}

}  // namespace ZRGameplay
