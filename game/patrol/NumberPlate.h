#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/render/TextMesh.h"

class Driver;
namespace engine {
class Collider;
}

// A car's number plate: shows the driver's plate text, holds the driver for the scanner, keeps
// whether the plate was scanned and how far a scan got, and leaves the scannable layer during the
// highway chase.
class NumberPlate : public engine::MonoBehaviour {
public:
    // Seconds after a chase before the plate can be found again.
    static constexpr float DELAY = 1.0f;

    // The template's values: the plate text and the layers on which the scanner finds plates or not.
    void SetNumberPlateText(engine::TextMesh* text) { m_numberPlateText = text; }
    void SetLayers(std::string numberPlateLayer, std::string defaultLayer);

    // Shows the plate with the driver's plate text; the car that owns the driver calls it again
    // whenever its driver changes.
    void Config(Driver* driver);
    // The driver now counts as used for the random picks.
    void SetAsScanned();
    // Null without a driver or a car collider.
    [[nodiscard]] engine::Collider* GetCarCollider() const;
    // Kept so that an interrupted scan of this plate resumes where it stopped.
    void SetScanPercentage(float percentage) noexcept { m_scanPercentage = percentage; }
    [[nodiscard]] float GetScanPercentage() const noexcept { return m_scanPercentage; }
    void SetLayerToNumberPlate();
    void SetLayerToDefault();

    [[nodiscard]] Driver* driver() const noexcept { return m_driver; }
    [[nodiscard]] bool HasBeenScanned() const noexcept { return m_hasBeenScanned; }

protected:
    void Awake() override;

private:
    [[nodiscard]] engine::Routine BackToNumberPlateLayer();

    engine::Ref<engine::TextMesh> m_numberPlateText;
    std::string m_numberPlateLayer;
    std::string m_defaultLayer;
    Driver* m_driver = nullptr;  // owned by the car, which reconfigures the plate when it changes
    bool m_hasBeenScanned = false;
    float m_scanPercentage = 0.0f;
    ZRCore::Subscription m_minigameStarted;
    ZRCore::Subscription m_minigameComplete;
    ZRCore::Subscription m_minigameLose;
};
