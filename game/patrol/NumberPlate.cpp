/*
 * Shows a driver's plate text, records that it was scanned and moves the plate between two layers.
 * The start of a chase puts it on the default layer; a completed chase or a loss brings it back
 * after a delay. Config sets the driver that the scan report and the collider lookup later work
 * from, so it has to come before them.
 */
#include "game/patrol/NumberPlate.h"

#include <utility>

#include "game/events/GameplayEvents.h"
#include "game/extensions/TransformExtensions.h"
#include "game/patrol/Car.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/RandomDriverManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"

void NumberPlate::SetLayers(std::string numberPlateLayer, std::string defaultLayer) {
    m_numberPlateLayer = std::move(numberPlateLayer);
    m_defaultLayer = std::move(defaultLayer);
}

void NumberPlate::Awake() {
    m_minigameStarted = GameplayEvents::MinigameStarted().Subscribe([this](MinigameType type) {
        if (type == MinigameType::CHASE) SetLayerToDefault();
    });
    m_minigameComplete = GameplayEvents::MinigameComplete().Subscribe([this](MinigameType type) {
        if (type == MinigameType::CHASE) StartCoroutine(BackToNumberPlateLayer());
    });
    // This event carries no minigame type, so any loss schedules the return, not only that of a
    // chase.
    m_minigameLose = GameplayEvents::MinigameLose().Subscribe([this] { StartCoroutine(BackToNumberPlateLayer()); });
}

void NumberPlate::Config(Driver* driver) {
    gameObject()->SetActive(true);
    // Stored before the text test, so a plate without a text object still knows its driver.
    m_driver = driver;
    if (!m_numberPlateText) return;
    // Without a driver the text is blanked, so that of the previous driver does not stay on the
    // plate.
    m_numberPlateText->SetText(driver ? driver->numberPlate() : std::string());
    m_numberPlateText->SetEnabled(true);
}

void NumberPlate::SetAsScanned() {
    if (m_driver)
        if (RandomDriverManager* drivers = RandomDriverManager::Instance()) drivers->MarkDriverAsUsed(*m_driver);
    // Set even when there is no driver or no driver manager to tell.
    m_hasBeenScanned = true;
}

engine::Collider* NumberPlate::GetCarCollider() const {
    // Goes from the plate through its driver to the car; a gap at either step gives null.
    Car* car = m_driver ? m_driver->carModel() : nullptr;
    return car ? car->GetComponent<engine::Collider>() : nullptr;
}

void NumberPlate::SetLayerToNumberPlate() {
    TransformExtensions::SetLayer(*gameObject(), m_numberPlateLayer, true, true);
}

void NumberPlate::SetLayerToDefault() { TransformExtensions::SetLayer(*gameObject(), m_defaultLayer, true, true); }

engine::Routine NumberPlate::BackToNumberPlateLayer() {
    co_await engine::WaitForSeconds{DELAY};
    SetLayerToNumberPlate();
}
