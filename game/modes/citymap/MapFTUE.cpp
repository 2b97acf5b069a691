/*
 * Runs the tutorial in three steps: Begin decides whether it is due, OnTransitionFinished picks
 * the coin and starts the glide, and OnCollectPressed finishes. m_running links them, and the
 * later steps do nothing while it is false. Begin holds back the zone manager's own camera move,
 * and both endings, with a coin or without, hand control back to it.
 */
#include "game/modes/citymap/MapFTUE.h"

#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/levels/LevelManager.h"
#include "game/modes/citymap/CityMapMinigame.h"
#include "game/modes/citymap/DragCamera.h"
#include "game/modes/citymap/Money.h"
#include "game/modes/citymap/MoneyManager.h"
#include "game/modes/citymap/ZoneManager.h"
#include "game/save/BucketGameplay.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void MapFTUE::SetParts(const Parts& parts) {
    m_inputBlocker = parts.inputBlocker;
    m_fade = parts.fade;
    m_hand = parts.hand;
}

// After a showing on visit 4 with a repeat of 5, the next is due on visit 9. Until it has been
// seen it is due on each visit, and a repeat of 0 keeps it due after that as well.
bool MapFTUE::IsDue(bool enabled, bool seen, int timesVisited, int lastSaw, int repeatEveryX) noexcept {
    return enabled && (!seen || timesVisited - lastSaw >= repeatEveryX);
}

void MapFTUE::Awake() {
    m_transitionFinished = GameplayEvents::CityTransitionFinished().Subscribe([this] { OnTransitionFinished(); });
}

void MapFTUE::Start() {
    Show(m_fade, false);
    Show(m_hand, false);
    // Input is blocked before it is known whether the tutorial is due; Skip lifts the block a
    // frame later if it is not.
    Show(m_inputBlocker, true);
    StartCoroutine(Begin());
}

void MapFTUE::OnDestroy() { m_transitionFinished.Reset(); }

engine::Routine MapFTUE::Begin() {
    // The map registers with the level manager and counts the visit in its first frame.
    co_await engine::NextFrame{};
    const auto settings = Zarrow::GetGameSettings();
    // Missing settings count as disabled, which leads to Skip.
    const bool enabled = settings && settings->halvornGameSettings.cityMapSettings.metaMoneyFTUE;
    const int repeat = settings ? settings->halvornGameSettings.cityMapSettings.metaMoneyRepeatFTUEEveryX : 0;
    auto* map = LevelManager::Exist() ? dynamic_cast<CityMapMinigame*>(LevelManager::Instance()->GetCurrentMiniGame())
                                      : nullptr;
    if (!map || !IsDue(enabled, BucketGameplay::GetSeenMoneyFtue(false), BucketGameplay::GetTimesVisitedCityMap(0),
                       BucketGameplay::GetLastSawMoneyFtue(0), repeat)) {
        Skip();
        co_return;
    }
    m_cityMapMinigame = map;
    m_moneyManager = map->GetMoneyManager();
    m_zoneManager = map->GetZoneManager();
    m_camera = map->GetDragCamera();
    m_running = true;
    if (m_zoneManager) m_zoneManager->StopTransitionToUnlockZone();
}

void MapFTUE::Skip() {
    m_transitionFinished.Reset();
    Show(m_inputBlocker, false);
}

void MapFTUE::OnTransitionFinished() {
    if (!m_running) return;
    Money* nearest = m_moneyManager && m_camera ? m_moneyManager->GetNearestElement(m_camera->transform()->position())
                                                : nullptr;
    // The seen flag and the visit number stay unwritten here, so a visit without coins does not
    // count as a showing.
    if (!nearest) {
        m_running = false;
        Show(m_inputBlocker, false);
        if (m_zoneManager) m_zoneManager->TransitionToUnlockZone();
        return;
    }
    m_money = nearest;
    // Stops a tap on the coin from collecting it; OnCollectPressed still can, since Collect does
    // not look at the press flag.
    nearest->DeactivatePress();
    m_camera->EnableUserMovement(false);
    // The glide may outlast this component, so the callback holds a Ref and tests it instead of
    // using a bare this.
    const engine::Ref<MapFTUE> self(this);
    m_camera->LerpToWorldPos(nearest->transform()->position(), [self] {
        if (!self) return;
        Show(self->m_fade, true);
        Show(self->m_hand, true);
    }, false);
}

void MapFTUE::OnCollectPressed() {
    if (!m_running) return;
    // Cleared first, so that a second press of the button does nothing.
    m_running = false;
    if (m_money) m_money->Collect();
    Show(m_fade, false);
    Show(m_hand, false);
    Show(m_inputBlocker, false);
    if (m_camera) m_camera->EnableUserMovement(true);
    BucketGameplay::SetSeenMoneyFtue(true);
    // Storing the current visit starts the count to the next repeat in IsDue. Both values are set
    // before the save, so they are written together.
    BucketGameplay::SetLastSawMoneyFtue(BucketGameplay::GetTimesVisitedCityMap(0));
    Zarrow::Save();
    if (m_zoneManager) m_zoneManager->TransitionToUnlockZone();
}
