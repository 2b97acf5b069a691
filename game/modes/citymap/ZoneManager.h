#pragma once
// The territories of the city map. Before its first frame it takes the ones already unlocked off
// the map, shows the markers of those the player's level has made unlockable and, when a new one
// has become unlockable, glides the camera to the newest once the opening zoom-out ends. Each
// finished unlock is saved as "LAST_AREA_UNLOCKED" (which never decreases) and announced with
// GameplayEvents::ZoneUnlockFinished. Main thread only.

#include <vector>

#include "game/modes/citymap/CityMapManager.h"
#include "game/modes/citymap/DragCamera.h"
#include "game/modes/citymap/LockedZone.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

class ZoneManager : public CityMapManager<LockedZone> {
public:
    // Scene settings: the camera and the map's territories (at least one).
    void SetCamera(DragCamera* camera) noexcept { m_dragCamera = camera; }
    void SetZones(std::vector<LockedZone*> zones) { m_zones = std::move(zones); }

    // The largest order whose unlock level the player has reached; -1 for none.
    [[nodiscard]] static int ReachedOrder(int levelIndex, const std::vector<int>& territoryUnlocksAtLevelX) noexcept;

    [[nodiscard]] LockedZone* NextZone() const noexcept { return m_nextZone; }
    [[nodiscard]] bool ShouldTransitionToUnlockZone() const noexcept { return m_shouldTransitionToUnlockZone; }

    void TransitionToUnlockZone();
    // Only stops waiting for the zoom-out; a later TransitionToUnlockZone still moves.
    void StopTransitionToUnlockZone() { m_transitionFinished.Reset(); }
    void OnUnlockFinished(LockedZone* zone);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<DragCamera> m_dragCamera;
    std::vector<LockedZone*> m_zones;
    LockedZone* m_nextZone = nullptr;
    bool m_shouldTransitionToUnlockZone = false;
    ZRCore::Subscription m_transitionFinished;
};
