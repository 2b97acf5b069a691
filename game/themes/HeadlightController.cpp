/*
 * Compares the active lighting's type with each object's list once, in Awake, so the lighting must
 * be chosen before this object is created. An empty list hides its object.
 */
#include "game/themes/HeadlightController.h"

#include <algorithm>

#include "game/themes/ThemeManager.h"

void HeadlightController::Awake() {
    const auto& lighting = ThemeManager::Instance()->activeLightingData();
    for (const LightGoData& data : m_data) {
        if (!data.m_go) continue;
        const bool enabled = lighting && std::find(data.m_enabledFor.begin(), data.m_enabledFor.end(),
                                                   lighting->lightingType) != data.m_enabledFor.end();
        data.m_go->SetActive(enabled);
    }
}
