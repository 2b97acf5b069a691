#pragma once
// The city map's play mode, between patrol levels. It hands the map settings to the four element
// managers and registers them with the shared registry; before its first frame it makes the map's
// camera orthographic, applies the lighting, plays the map sound, starts itself (keeping the
// current screen), zooms the camera out and raises GameplayEvents::CityTransitionFinished after,
// plays the police radio a while later and counts the visit. While the map is open and no ad
// shows, it asks for the passive interstitial whenever the ads allow one. Leaving the map stops
// the zoom and the radio; when it goes, the cameras are put back to perspective. Main thread only.

#include "game/modes/Minigame.h"
#include "game/modes/citymap/ActiveTransforms.h"
#include "game/modes/citymap/CityMapSettings.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/ui/PhysicsRaycaster.h"

class CopCarManager;
class CrimeManager;
class DragCamera;
class MoneyManager;
class ZoneManager;

class CityMapMinigame : public Minigame {
public:
    static constexpr float CAMERA_ZOOM_TIME = 1.0f;
    static constexpr float ZOOM_AMOUNT = 5.0f;
    static constexpr float RADIO_WAIT_TIME = 5.0f;

    struct Parts {
        engine::VirtualCamera* minigameCamera = nullptr;
        CityMapSettings settings;
        DragCamera* dragCamera = nullptr;
        CopCarManager* copCarManager = nullptr;
        CrimeManager* crimeManager = nullptr;
        MoneyManager* moneyManager = nullptr;
        ZoneManager* zoneManager = nullptr;
        // The orthographic size after the zoom-out.
        float fovOrthographic = 11.0f;
    };

    // Scene settings, before the component wakes.
    void SetParts(const Parts& parts);

    [[nodiscard]] DragCamera* GetDragCamera() const noexcept { return m_dragCamera.Get(); }
    [[nodiscard]] MoneyManager* GetMoneyManager() const noexcept { return m_moneyManager.Get(); }
    [[nodiscard]] ZoneManager* GetZoneManager() const noexcept { return m_zoneManager.Get(); }
    [[nodiscard]] const ActiveTransforms& GetActiveTransforms() const noexcept { return m_activeTransforms; }

    // Keeps the current screen; stores the level as the map's last showing.
    void StartMinigame() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ZoomOut(float target);
    engine::Routine PoliceRadio();
    void OnLeaving();

    engine::Ref<engine::VirtualCamera> m_minigameCamera;
    CityMapSettings m_settings;
    engine::Ref<DragCamera> m_dragCamera;
    engine::Ref<CopCarManager> m_copCarManager;
    engine::Ref<CrimeManager> m_crimeManager;
    engine::Ref<MoneyManager> m_moneyManager;
    engine::Ref<ZoneManager> m_zoneManager;
    float m_fovOrthographic = 11.0f;
    ActiveTransforms m_activeTransforms;
    bool m_isShowingAd = false;
    // Lets taps reach the map's elements through the main camera while the map is open.
    engine::Ref<engine::ui::PhysicsRaycaster> m_raycaster;
    engine::Coroutine m_zoom;
    engine::Coroutine m_radio;
    ZRCore::Subscription m_leaving;
    ZRCore::Subscription m_adStarted;
    ZRCore::Subscription m_adShown;
    ZRCore::Subscription m_adFailed;
};
