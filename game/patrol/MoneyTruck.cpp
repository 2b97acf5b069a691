/*
 * Runs a money truck from its first meeting with the player to its removal. The game-start event
 * arms the stay timer, the first approach starts it, and its expiry or an outside call sets off
 * the escape; distance or a delayed routine then takes the truck away. The escaped and destroyed
 * flags are never set back, which keeps each of these steps to a single run. LateUpdate does
 * nothing for a car that is no money truck or while there is no player car.
 */
#include "game/patrol/MoneyTruck.h"

#include <cmath>
#include <string>
#include <utility>

#include "game/config/GameplaySettings.h"
#include "game/facade/Zarrow.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/drivers/Driver.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/settings/GameSettingsEvents.h"
#include "sdk/settings/VornaGameSettings.h"

void MoneyTruck::SetRewardDisplay(engine::GameObject* rewardDisplayCanvas, engine::ui::Text* rewardText) {
    m_rewardDisplayCanvas = rewardDisplayCanvas;
    m_randomTruckRewardText = rewardText;
}

void MoneyTruck::SetEffects(engine::GameObject* smokeVfx, engine::TemplateRef destroyedVfx) {
    m_moneyTruckSmokeVFX = smokeVfx;
    m_moneyTruckDestroyedVfx = std::move(destroyedVfx);
}

void MoneyTruck::Config(const Driver* driver) {
    // Assigned on each call, so a later ordinary driver, or null, turns the behaviour off again.
    m_isMoneyTruck = driver && driver->specialDriver() == DriverData::SpecialDrivers::MONEY_TRUCK;
}

void MoneyTruck::Awake() {
    m_gameStarted = ZRGameCore::Events::GameCoreEvents::GameStarted().Subscribe([this] { m_isMoneyTruckTimerStarted = true; });
    m_settingsUpdated = ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { ReadSettings(); });
}

void MoneyTruck::Start() {
    // An update sent before Awake subscribed would be missed, so the settings are also read here.
    ReadSettings();
    if (!m_moneyTruckDestroyedVfx) return;
    engine::GameObject* effect = engine::Object::Instantiate(m_moneyTruckDestroyedVfx);
    // Created ahead and kept hidden; the destruction then only has to move it and switch it on.
    effect->SetActive(false);
    m_moneyTruckDestroyVfxRef = effect;
}

void MoneyTruck::ReadSettings() {
    const auto settings = Zarrow::GetGameSettings();
    m_moneyTruckSettings = settings ? settings->halvornGameSettings.moneyTruckSettings : ZRVorna::MoneyTruckSettings{};
}

void MoneyTruck::LateUpdate() {
    const PlayerCar* player = CarManager::GetCurrentPlayerCar();
    if (!m_isMoneyTruck || !player) return;
    // Only z counts: a truck beside the player in another lane is at distance 0.
    const float distanceToPlayer = std::abs(player->transform()->position().z - transform()->position().z);
    if (!m_moneyTruckEscaped) {
        UpdateStayTimer();
        // The timer may have just set off the escape, which hides the reward; without this second
        // test it would be shown again in the same frame.
        if (!m_moneyTruckEscaped) UpdateRewardDisplay(distanceToPlayer);
    }
    if (m_moneyTruckEscaped && !m_moneyTruckDestroyed && distanceToPlayer > m_moneyTruckDestroyDistance) {
        // Set before the removal, so the escape routine, should it still wake, does not remove the
        // truck a second time.
        m_moneyTruckDestroyed = true;
        Remove();
    }
}

// Counted from the frame after the timer starts, so a stay time of 0 escapes on that next frame.
void MoneyTruck::UpdateStayTimer() {
    if (!m_moneyTruckTimerInProgress) return;
    m_moneyTruckTimer += engine::Time::deltaTime();
    // The stay time is in milliseconds and the timer in seconds: 5000 lets the truck go on the
    // first frame whose total is above 5.0.
    if (static_cast<float>(m_moneyTruckSettings.moneyTruckStayTime) / 1000.0f < m_moneyTruckTimer) MoneyTruckEscape();
}

void MoneyTruck::UpdateRewardDisplay(float distanceToPlayer) {
    const bool nearPlayer = distanceToPlayer < static_cast<float>(m_moneyTruckSettings.moneyTruckPopUpDistance);
    // Falling out of range hides the reward but does not stop a timer that already runs.
    ShowRewardDisplay(nearPlayer);
    if (!nearPlayer || !m_isMoneyTruckTimerStarted) return;
    if (m_randomTruckRewardText) m_randomTruckRewardText->SetText(std::to_string(m_moneyTruckSettings.truckRewardAmount));
    m_moneyTruckTimerInProgress = true;
    // Used up by the first approach. Left set, it would switch the timer back on in each near
    // frame and undo a hold made through SetMoneyTruckTimer(false).
    m_isMoneyTruckTimerStarted = false;
}

void MoneyTruck::ShowRewardDisplay(bool show) {
    if (m_rewardDisplayCanvas) m_rewardDisplayCanvas->SetActive(show);
}

void MoneyTruck::MoneyTruckEscape() {
    // The stay timer and the scanner may both send the truck off; it flees and is removed once.
    if (m_moneyTruckEscaped) return;
    if (m_moneyTruckSmokeVFX) m_moneyTruckSmokeVFX->SetActive(true);
    m_moneyTruckEscaped = true;
    ShowRewardDisplay(false);
    if (m_escapeDrive) m_escapeDrive(GameplaySettings::Instance().suspectChaseAccel, m_moneyTruckEscapeSpeed);
    StartCoroutine(DestroyAfterEscape());
}

engine::Routine MoneyTruck::DestroyAfterEscape() {
    // Races the distance test in LateUpdate: with the defaults the truck goes once it is more than
    // 200 away or after 6 seconds, whichever comes first.
    co_await engine::WaitForSeconds{m_moneyTruckDestroyTrafficTime};
    DestroyMoneyTruckTraffic();
}

void MoneyTruck::DestroyMoneyTruckTraffic() {
    // For a truck already marked destroyed nothing is shown or removed again; only its effect
    // object is dropped.
    if (m_moneyTruckDestroyed) {
        if (m_moneyTruckDestroyVfxRef) engine::Object::Destroy(m_moneyTruckDestroyVfxRef.Get());
        return;
    }
    m_moneyTruckDestroyed = true;
    if (m_moneyTruckDestroyVfxRef) {
        m_moneyTruckDestroyVfxRef->transform()->SetPosition(transform()->position());
        m_moneyTruckDestroyVfxRef->SetActive(true);
        // On the shared runner, so that the effect outlives the truck.
        if (auto* runner = ZRCore::Utils::CoroutineHelper::Instance())
            runner->Run(RemoveEffect(m_moneyTruckDestroyVfxRef, m_moneyTruckDestroyVFXime));
    }
    Remove();
}

// Static, with parameters taken by value: the routine keeps its own copies and touches no member
// of the truck, which may be gone when the delay ends.
engine::Routine MoneyTruck::RemoveEffect(engine::Ref<engine::GameObject> effect, float delay) {
    co_await engine::WaitForSeconds{delay};
    // Tested again after the wait, as the effect may have been destroyed in the meantime.
    if (effect) engine::Object::Destroy(effect.Get());
}

void MoneyTruck::Remove() {
    if (m_remover)
        m_remover(*this);
    else
        engine::Object::Destroy(gameObject());
}

void MoneyTruck::OnDestroy() {
    // A shown effect is removed by its own timer; a hidden one would otherwise be left in the
    // scene by every car removed by distance.
    if (m_moneyTruckDestroyVfxRef && !m_moneyTruckDestroyVfxRef->activeSelf())
        engine::Object::Destroy(m_moneyTruckDestroyVfxRef.Get());
}
