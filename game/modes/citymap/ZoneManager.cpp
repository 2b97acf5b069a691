/*
 * Compares the territory order saved as unlocked with the order the player's level has reached,
 * and sorts each zone into removed, unlockable or still locked. Start also picks the zone the
 * camera should show and, if the level is ahead of the save, waits for the opening transition
 * before gliding there. A finished unlock comes back through the callback given to each zone,
 * which updates the save and tells the rest of the map.
 */
#include "game/modes/citymap/ZoneManager.h"

#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/modes/citymap/DragCamera.h"
#include "game/save/BucketGameplay.h"
#include "sdk/settings/VornaGameSettings.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

// The level index counts from 0, so 1 is added before comparing. For unlock levels {3, 6, 10} and
// index 5, level 6 passes the first two and the result is 1. The loop does not stop at a miss, so
// the highest order that passes wins even in an unsorted list.
int ZoneManager::ReachedOrder(int levelIndex, const std::vector<int>& territoryUnlocksAtLevelX) noexcept {
    int reached = -1;
    for (int order = 0; order < static_cast<int>(territoryUnlocksAtLevelX.size()); ++order)
        if (levelIndex + 1 >= territoryUnlocksAtLevelX[static_cast<std::size_t>(order)]) reached = order;
    return reached;
}

void ZoneManager::Start() {
    const auto settings = Zarrow::GetGameSettings();
    const int reached = ReachedOrder(ZRCore::Umbrella::GameCoreAccess::CurrentLevel(),
                                     settings ? settings->halvornGameSettings.cityMapSettings.territoryUnlocksAtLevelX
                                              : std::vector<int>{});
    const int last = BucketGameplay::GetLastAreaUnlocked(-1);
    // The first zone is the fallback target for when no zone's order equals the reached one.
    m_nextZone = m_zones.empty() ? nullptr : m_zones.front();
    for (LockedZone* zone : m_zones) {
        zone->Config([this](LockedZone* unlocked) { OnUnlockFinished(unlocked); });
        // Zones are registered before the test below, because ReturnElement takes them off again
        // through the same manager.
        AddElement(zone);
        if (last >= zone->GetOrder()) {
            ReturnElement(zone);
        } else if (reached >= zone->GetOrder()) {
            zone->ShowUnlockButton();
        }
        if (zone->GetOrder() == reached) m_nextZone = zone;
    }
    if (last < reached) {
        m_shouldTransitionToUnlockZone = true;
        m_transitionFinished =
            GameplayEvents::CityTransitionFinished().Subscribe([this] { TransitionToUnlockZone(); });
    }
}

void ZoneManager::OnDestroy() { m_transitionFinished.Reset(); }

void ZoneManager::TransitionToUnlockZone() {
    if (!m_shouldTransitionToUnlockZone) return;
    // Dropping the subscription first means a later transition event does not move the camera
    // again.
    m_transitionFinished.Reset();
    if (!m_dragCamera || !m_nextZone) return;
    m_dragCamera->EnableUserMovement(false);
    const engine::Ref<DragCamera> camera = m_dragCamera;
    m_dragCamera->LerpToWorldPos(m_nextZone->transform()->position(), [camera] {
        if (camera) camera->EnableUserMovement(true);
    }, true);
}

void ZoneManager::OnUnlockFinished(LockedZone* zone) {
    ReturnElement(zone);
    // Finishing a lower order after a higher one leaves the save untouched.
    if (BucketGameplay::GetLastAreaUnlocked(-1) < zone->GetOrder()) {
        BucketGameplay::SetLastAreaUnlocked(zone->GetOrder());
        Zarrow::Save();
    }
    // Sent last, so listeners find the zone already returned and the new order saved.
    GameplayEvents::SendZoneUnlockFinishedEvent();
}
