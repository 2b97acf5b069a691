#include "game/patrol/PlayerCar.h"

#include "game/events/GameplayEvents.h"

void PlayerCar::Awake() {
    Car::Awake();
    m_acceleratorPressedEvent = GameplayEvents::AcceleratorPressed().Subscribe([this] { m_acceleratorPressed = true; });
    m_acceleratorReleasedEvent =
        GameplayEvents::AcceleratorReleased().Subscribe([this] { m_acceleratorPressed = false; });
}

void PlayerCar::OnDestroy() {
    m_acceleratorPressedEvent.Reset();
    m_acceleratorReleasedEvent.Reset();
    Car::OnDestroy();
}
