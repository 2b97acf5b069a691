/*
 * Runs the prize-key award as a chain of animation steps, each started by the end of the one
 * before. ConfigWidget saves the key first and reads the count after it, then either shows the
 * finished row at once or starts the chain: large key, row scale-up, slot, outro. The awarding
 * flag keeps the new key's slot locked until the large key reaches it. A missing part shortens the
 * chain but does not break it, so the completion callback still runs.
 */
#include "game/screens/levelcomplete/PrizeBoxKeyWidget.h"

#include <utility>

#include "kit/PrizeBox/PrizeBoxKeyUIElement.h"
#include "kit/PrizeBox/PrizeManager.h"
#include "kit/Tweens/Tweens.h"
#include "platform/engine/Transform.h"
#include "sdk/core/UI/AnimatorHelper.h"

using ZRGameplay::PrizeManager;

void PrizeBoxKeyWidget::SetParts(const Parts& parts) {
    m_uiElements.assign(parts.uiElements.begin(), parts.uiElements.end());
    m_uiElementParent = parts.uiElementParent;
    m_awardedKey = parts.awardedKey;
}

void PrizeBoxKeyWidget::Start() { ConfigWidget(PrizeManager::Instance()->IsKeyCollected(), {}); }

void PrizeBoxKeyWidget::ConfigWidget(bool keyUnlocked, Callback completeCallback) {
    if (!PrizeManager::IsEnabled()) {
        gameObject()->SetActive(false);
        return;
    }
    PrizeManager::Instance()->KeyWidgetComplete();
    // Read after KeyWidgetComplete, so the count already includes a key found in this level; the
    // later steps take count - 1 as the new key's slot.
    m_numberOfKeys = PrizeManager::GetKeyCount();
    m_keyUnlocked = keyUnlocked;
    m_callback = std::move(completeCallback);
    if (!keyUnlocked) {
        if (m_awardedKey) m_awardedKey->gameObject()->SetActive(false);
        ShowRow();
        Complete();
        return;
    }
    // Set before the row is next shown, because SetSlots reads it to hold back the newest slot.
    m_awarding = true;
    if (m_awardedKey) m_awardedKey->gameObject()->SetActive(true);
    if (m_uiElementParent) m_uiElementParent->SetActive(false);
    PlayAwardedKey(ANIM_KEY_REWARD_INTRO, Then(&PrizeBoxKeyWidget::PlayLoop));
    StartCoroutine(AwardKey());
}

engine::Routine PrizeBoxKeyWidget::AwardKey() {
    co_await engine::WaitForSeconds{START_DELAY};
    PlayAwardedKey(ANIM_KEY_REWARD_AWARD_KEY, Then(&PrizeBoxKeyWidget::ScaleUpRow));
}

// The row's own scale is read as the target before the tween starts from zero, so the row ends at
// the size the template gave it. Without a row the chain goes straight to the slot step.
void PrizeBoxKeyWidget::ScaleUpRow() {
    ShowRow();
    engine::GameObject* row = m_uiElementParent.Get();
    if (!row) {
        KeyInItsSlot();
        return;
    }
    engine::Transform* rowTransform = row->transform();
    StartCoroutine(ZRGameplay::CoroutineUtils::ScaleTo(rowTransform, engine::Vector3(0.0f), rowTransform->localScale(),
                                                       ROW_SCALE_UP_TIME, ZRGameplay::ZREase::Type::OUT_BACK, {},
                                                       Then(&PrizeBoxKeyWidget::KeyInItsSlot)));
}

void PrizeBoxKeyWidget::KeyInItsSlot() {
    m_awarding = false;
    // With 3 keys held the new one belongs in slot index 2. A count of 0, or one beyond the slots,
    // awards no slot, and the outro still plays.
    const int newKey = m_numberOfKeys - 1;
    if (newKey >= 0 && newKey < static_cast<int>(m_uiElements.size()))
        if (PrizeBoxKeyUIElement* slot = m_uiElements[static_cast<std::size_t>(newKey)].Get()) slot->Awarded();
    PlayAwardedKey(ANIM_KEY_REWARD_OUTRO, Then(&PrizeBoxKeyWidget::FinishAward));
}

void PrizeBoxKeyWidget::FinishAward() {
    Complete();
    if (m_awardedKey) m_awardedKey->gameObject()->SetActive(false);
}

std::function<void()> PrizeBoxKeyWidget::Then(void (PrizeBoxKeyWidget::*step)()) {
    return [self = engine::Ref<PrizeBoxKeyWidget>(this), step] {
        if (PrizeBoxKeyWidget* widget = self.Get()) (widget->*step)();
    };
}

void PrizeBoxKeyWidget::PlayLoop() { PlayAwardedKey(ANIM_KEY_REWARD_LOOP); }

void PrizeBoxKeyWidget::PlayAwardedKey(std::string_view state, std::function<void()> onFinished) {
    // Without the large key the next step runs at once, since no animation end would ever call it.
    if (AnimatorHelper* key = m_awardedKey.Get())
        key->Play(state, std::move(onFinished));
    else if (onFinished)
        onFinished();
}

void PrizeBoxKeyWidget::ShowRow() {
    if (m_uiElementParent) m_uiElementParent->SetActive(true);
    SetSlots();
}

void PrizeBoxKeyWidget::SetSlots() const {
    const int unlocked = m_awarding ? m_numberOfKeys - 1 : m_numberOfKeys;
    for (std::size_t i = 0; i < m_uiElements.size(); ++i)
        if (PrizeBoxKeyUIElement* slot = m_uiElements[i].Get()) {
            if (static_cast<int>(i) < unlocked)
                slot->Unlocked();
            else
                slot->Locked();
        }
}

void PrizeBoxKeyWidget::Complete() {
    // The member is emptied before the call, so the callback runs once and may itself configure
    // the widget again.
    if (auto callback = std::exchange(m_callback, {})) callback();
}
