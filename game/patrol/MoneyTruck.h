#pragma once

#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Text.h"
#include "sdk/settings/HalvornGameSettings.h"

class Driver;

// The money-truck behaviour of a traffic car: near the player it shows the reward it carries and
// stays within reach for the backend's stay time, then escapes at high speed and is removed, by
// distance or by its destruction timer, exactly once.
class MoneyTruck : public engine::MonoBehaviour {
public:
    // The car's flight: its acceleration, the escape itself (lane changes resume, speed requests
    // blocked, plate marked scanned) and the target speed.
    using EscapeDrive = std::function<void(float acceleration, float targetSpeed)>;
    // Takes the truck off the road; the spawner's removal, or the car object's destruction without one.
    using Remover = std::function<void(MoneyTruck& truck)>;

    // The template's parts; any may be missing, and its step is then skipped.
    void SetRewardDisplay(engine::GameObject* rewardDisplayCanvas, engine::ui::Text* rewardText);
    void SetEffects(engine::GameObject* smokeVfx, engine::TemplateRef destroyedVfx);
    void SetEscapeDrive(EscapeDrive escapeDrive) { m_escapeDrive = std::move(escapeDrive); }
    void SetRemover(Remover remover) { m_remover = std::move(remover); }

    // The car's driver, each time it is configured: only a MONEY_TRUCK driver makes it a truck.
    void Config(const Driver* driver);

    void MoneyTruckEscape();
    // The scanner holds the stay timer while it scans the truck and lets it run again when it loses it.
    void SetMoneyTruckTimer(bool setState) noexcept { m_moneyTruckTimerInProgress = setState; }
    void DestroyMoneyTruckTraffic();

    [[nodiscard]] bool IsMoneyTruck() const noexcept { return m_isMoneyTruck; }
    [[nodiscard]] bool Escaped() const noexcept { return m_moneyTruckEscaped; }
    [[nodiscard]] bool Destroyed() const noexcept { return m_moneyTruckDestroyed; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ReadSettings();
    void UpdateStayTimer();
    void UpdateRewardDisplay(float distanceToPlayer);
    void ShowRewardDisplay(bool show);
    void Remove();
    [[nodiscard]] engine::Routine DestroyAfterEscape();
    [[nodiscard]] static engine::Routine RemoveEffect(engine::Ref<engine::GameObject> effect, float delay);

    engine::Ref<engine::GameObject> m_rewardDisplayCanvas;
    engine::Ref<engine::ui::Text> m_randomTruckRewardText;
    float m_moneyTruckEscapeSpeed = 200.0f;
    engine::Ref<engine::GameObject> m_moneyTruckSmokeVFX;
    float m_moneyTruckDestroyDistance = 200.0f;
    float m_moneyTruckDestroyTrafficTime = 6.0f;
    engine::TemplateRef m_moneyTruckDestroyedVfx;
    float m_moneyTruckDestroyVFXime = 1.0f;
    ZRVorna::MoneyTruckSettings m_moneyTruckSettings;
    engine::Ref<engine::GameObject> m_moneyTruckDestroyVfxRef;
    bool m_isMoneyTruck = false;
    bool m_moneyTruckEscaped = false;
    bool m_moneyTruckDestroyed = false;
    float m_moneyTruckTimer = 0.0f;
    bool m_moneyTruckTimerInProgress = false;
    bool m_isMoneyTruckTimerStarted = false;
    EscapeDrive m_escapeDrive;
    Remover m_remover;
    ZRCore::Subscription m_gameStarted;
    ZRCore::Subscription m_settingsUpdated;
};
