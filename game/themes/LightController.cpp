/*
 * Sets its object's visibility from the lighting in use; without one it logs an error and leaves
 * the object as it was.
 */
#include "game/themes/LightController.h"

#include "game/themes/ThemeManager.h"
#include "platform/engine/GameObject.h"
#include "sdk/base/Debugging/Debugger.h"

void LightController::Awake() {
    const auto lighting = ThemeManager::Instance()->LightingInUse();
    if (!lighting) {
        ZRCore::Debugging::Debugger::Error("Lighting data is null", this);
        return;
    }
    gameObject()->SetActive(lighting->headlightsAndStreetLights);
}
