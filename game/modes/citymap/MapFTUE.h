#pragma once
// The money tutorial over the city map, shown on the first visits and again every few visits
// after it was completed. Input is blocked until the opening zoom-out ends; then the camera glides
// to the coin nearest it, the overlay darkens the map and a hand points at the collect button,
// which collects that coin (a direct tap on the coin does nothing meanwhile). Without a coin it
// ends at once. Either way the camera then moves on to a newly unlockable territory. Main thread
// only.

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class CityMapMinigame;
class DragCamera;
class Money;
class MoneyManager;
class ZoneManager;

class MapFTUE : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::GameObject* inputBlocker = nullptr;
        engine::GameObject* fade = nullptr;
        engine::GameObject* hand = nullptr;
    };

    // Scene settings.
    void SetParts(const Parts& parts);

    // Whether the tutorial is due on this visit.
    [[nodiscard]] static bool IsDue(bool enabled, bool seen, int timesVisited, int lastSaw, int repeatEveryX) noexcept;

    // Bound to the overlay's collect button.
    void OnCollectPressed();
    [[nodiscard]] bool IsRunning() const noexcept { return m_running; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Begin();
    void OnTransitionFinished();
    void Skip();

    engine::Ref<engine::GameObject> m_inputBlocker;
    engine::Ref<engine::GameObject> m_fade;
    engine::Ref<engine::GameObject> m_hand;
    engine::Ref<CityMapMinigame> m_cityMapMinigame;
    engine::Ref<MoneyManager> m_moneyManager;
    engine::Ref<ZoneManager> m_zoneManager;
    engine::Ref<DragCamera> m_camera;
    engine::Ref<Money> m_money;
    bool m_running = false;
    ZRCore::Subscription m_transitionFinished;
};
