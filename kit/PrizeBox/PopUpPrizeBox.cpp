#include "kit/PrizeBox/PopUpPrizeBox.h"

#include <algorithm>
#include <string>

#include "kit/ObjectCustomisation/InventoryItemData.h"
#include "kit/PrizeBox/BucketPrizeBox.h"
#include "kit/PrizeBox/CosmeticPrizeRule.h"
#include "kit/PrizeBox/PrizeBoxCell.h"
#include "kit/PrizeBox/PrizeBoxKeyUIElement.h"
#include "kit/Upgrades/UpgradeBank.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/ui/Button.h"
#include "sdk/ads/RewardAdRequest.h"
#include "sdk/analytics/Events/RewardAdOfferedSchema.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/economy/Bank/BaseBank.h"

namespace ZRGameplay {

namespace {

using VideoResult = ZRAds::Ads::VideoResult;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void CountRewardAdOffered() {
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    if (!analytics) return;
    auto* offered = analytics->GetOrJoinEvent<ZRAnalytics::Analytics::RewardAdOfferedSchema>();
    offered->SetOfferedCount(offered->OfferedCount() + 1);
}

// The setting is in milliseconds and applies in whole seconds: 2,500 ms wait 2 s.
float NoThanksDelay() { return static_cast<float>(PrizeManager::Settings().timeBeforeNoThanksAppears / 1000); }

}  // namespace

PopUpPrizeBox::ClosedDelegate& PopUpPrizeBox::PopUpClosed() {
    static ClosedDelegate event;
    return event;
}

void PopUpPrizeBox::Awake() { s_isShowing = true; }

void PopUpPrizeBox::OnDestroy() {
    // Cleared first: a closed handler that throws must not leave every later pop-up refused.
    s_isShowing = false;
    StopAllCoroutines();
    PopUpBase::OnDestroy();
    PopUpClosed().Invoke(!m_clientIDOfUnlock.empty(), m_prizeMoney);
}

void PopUpPrizeBox::SetCellTemplate(engine::TemplateRef cell, engine::Transform* cellGrid) {
    m_cell = std::move(cell);
    m_cellGrid = cellGrid;
}

void PopUpPrizeBox::SetKeyTemplate(engine::TemplateRef key, engine::Transform* keyGrid) {
    m_key = std::move(key);
    m_keyGrid = keyGrid;
}

void PopUpPrizeBox::SetMoreKeysButton(engine::ui::Button& moreKeys, AnimatorHelper* moreKeysAnimHelper) {
    m_moreKeys = moreKeys.gameObject();
    m_moreKeysAnimHelper = moreKeysAnimHelper;
    Bind(moreKeys, [this] { OnMoreKeysPressed(); });
}

void PopUpPrizeBox::SetCloseButton(engine::ui::Button& close) {
    m_closeButton = close.gameObject();
    Bind(close, [this] { OnClosePrizePopUpPressed(); });
}

void PopUpPrizeBox::SetBestUnlock(engine::ui::Image* bestUnlock, engine::ui::Text* bestUnlockText) {
    m_bestUnlock = bestUnlock;
    m_bestUnlockText = bestUnlockText;
}

void PopUpPrizeBox::Config(const PrizeManager::Prizes& unlocks) {
    SetShown(m_moreKeys, false);
    SetShown(m_closeButton, false);
    m_unlocks = unlocks;
    m_cells.clear();
    m_keys.clear();
    RefreshBestUnlock();
    for (int i = 0; i < NUMBER_OF_CELLS; ++i) {
        auto* cell = engine::Object::Instantiate<PrizeBoxCell>(m_cell, m_cellGrid.Get());
        if (!cell) continue;
        // Numbered, so that each chest has a path of its own.
        cell->gameObject()->SetName("Chest" + std::to_string(i + 1));
        cell->Config(this);
        m_cells.emplace_back(cell);
    }
    for (int i = 0; i < NUMBER_OF_KEYS; ++i)
        if (auto* key = engine::Object::Instantiate<PrizeBoxKeyUIElement>(m_key, m_keyGrid.Get()))
            m_keys.emplace_back(key);
    s_isShowing = true;
    StartCoroutine(Wiggles());
}

void PopUpPrizeBox::RefreshBestUnlock() {
    const PrizeManager* prizes = PrizeManager::Instance();
    const InventoryItemData* item = prizes ? prizes->GetNextUnlock() : nullptr;
    if (m_bestUnlock) {
        m_bestUnlock->gameObject()->SetActive(item != nullptr);
        if (item) m_bestUnlock->SetSprite(item->displayImage.Get());
    }
    if (m_bestUnlockText) {
        m_bestUnlockText->gameObject()->SetActive(item == nullptr);
        if (!item) m_bestUnlockText->SetText(std::to_string(*std::max_element(m_unlocks.begin(), m_unlocks.end())));
    }
}

engine::Routine PopUpPrizeBox::Wiggles() {
    while (true) {
        co_await engine::WaitForSeconds{TIME_BETWEEN_WIGGLES};
        if (m_cells.empty()) continue;
        const int picked = ZRCore::Random::Range(0, static_cast<int>(m_cells.size()));
        if (PrizeBoxCell* cell = m_cells[static_cast<std::size_t>(picked)].Get()) cell->Wiggle();
    }
}

bool PopUpPrizeBox::CanOpenMore() const noexcept { return m_keyIndex >= 0 && m_unlockIndex < MAX_CELLS_CAN_UNLOCK; }

int PopUpPrizeBox::GetNextUnlockValue() {
    const PrizeManager* prizes = PrizeManager::Instance();
    // Evaluated in this order: the rule starts its chest count again when it allows a cosmetic.
    if (prizes && prizes->GetNextUnlock() && CosmeticPrizeRule::AllowsCosmeticNow(PrizeManager::Settings()) &&
        !prizes->AllPrizeItemsUnlocked()) {
        ++m_unlockIndex;
        return PrizeBoxCell::COSMETIC_PRIZE;
    }
    // The window holds nine prizes; a chest asking past them wins nothing.
    if (m_unlockIndex >= NUMBER_OF_CELLS) return 0;
    return m_unlocks[static_cast<std::size_t>(m_unlockIndex++)];
}

void PopUpPrizeBox::OpenBox() {
    ++m_cellsWaitingToOpenFinish;
    if (m_keyIndex >= 0 && m_keyIndex < static_cast<int>(m_keys.size()))
        if (PrizeBoxKeyUIElement* key = m_keys[static_cast<std::size_t>(m_keyIndex)].Get()) key->UseKey();
    --m_keyIndex;
    if (m_keyIndex >= 0) return;
    if (m_numberOfRewardVideosWatched < MAX_REWARD_VIDEOS) {
        StopCoroutine(m_closeDelay);
        SetShown(m_closeButton, false);
        m_closeDelay = StartCoroutine(DelayedOffer(NoThanksDelay()));
    } else {
        StartCoroutine(DelayedClose());
    }
}

engine::Routine PopUpPrizeBox::DelayedOffer(float noThanksDelay) {
    co_await engine::WaitUntil{[this] { return m_cellsWaitingToOpenFinish <= 0; }};
    ShowMoreKeysButton();
    co_await engine::WaitForSeconds{noThanksDelay};
    SetShown(m_closeButton, true);
}

engine::Routine PopUpPrizeBox::DelayedClose() {
    co_await engine::WaitUntil{[this] { return m_cellsWaitingToOpenFinish <= 0; }};
    co_await engine::WaitForSeconds{CLOSE_DELAY};
    OnClosePrizePopUpPressed();
}

void PopUpPrizeBox::ShowMoreKeysButton() {
    CountRewardAdOffered();
    SetShown(m_moreKeys, true);
    if (m_moreKeysAnimHelper) m_moreKeysAnimHelper->Play(ANIM_DOUBLEBUTTON_INTRO);
}

void PopUpPrizeBox::OnMoreKeysPressed() {
    // One video at a time: a second tap while it runs would count a second video.
    if (m_isVideoRunning) return;
    // Shown before the request, so that a video answered at once leaves the state its answer set.
    SetShown(m_closeButton, true);
    m_isVideoRunning = true;
    ZRAds::Ads::RewardAdRequest::Show(PrizeManager::Settings().adLocation,
                                      [self = engine::Ref<PopUpPrizeBox>(this)](VideoResult result) {
                                          // The video may end after the pop-up has gone; its answer
                                          // then changes nothing.
                                          if (!self) return;
                                          self->m_isVideoRunning = false;
                                          if (result == VideoResult::Finished) self->OnMoreKeysWatched();
                                      });
}

void PopUpPrizeBox::OnMoreKeysWatched() {
    RefreshBestUnlock();
    ++m_numberOfRewardVideosWatched;
    // The offer's own close-button timer would otherwise show the button over the new keys.
    StopCoroutine(m_closeDelay);
    SetShown(m_moreKeys, false);
    SetShown(m_closeButton, false);
    m_keyIndex = NUMBER_OF_KEYS - 1;
    for (const auto& key : m_keys)
        if (key) key->ShowKey();
}

void PopUpPrizeBox::OnClosePrizePopUpPressed() {
    // Paid once: the closing-by-itself timer and a press may both arrive.
    if (m_isPaidOut) return;
    m_isPaidOut = true;
    if (ZRGameCore::Bank::BaseBank* bank = UpgradeBank::Get()) bank->AddMoney(m_prizeMoney, "none", "collect", {});
    BucketPrizeBox::SetPrizeBoxKeys(0);
    // Saved with the payment, so that a restart cannot offer the spent keys again.
    if (ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core()) core->SaveBucketData();
    Close(true);
}

}  // namespace ZRGameplay
