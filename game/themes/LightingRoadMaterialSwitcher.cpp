/*
 * Replaces one entry in the renderer's material list with the road material of the lighting in
 * use. It runs once, in Start, so a lighting chosen later does not reach this road. Every early
 * return leaves the renderer as it was.
 */
#include "game/themes/LightingRoadMaterialSwitcher.h"

#include <cstddef>

#include "game/themes/ThemeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Renderer.h"
#include "sdk/base/Debugging/Debugger.h"

using ZRCore::Debugging::Debugger;

void LightingRoadMaterialSwitcher::Start() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        Debugger::Error("LightingRoadMaterialSwitcher - no mesh renderer on its object", this);
        return;
    }
    const auto lighting = ThemeManager::Instance()->LightingInUse();
    // Without a road material the road keeps the one it has rather than losing it.
    const auto material = lighting ? lighting->roadMaterial.Get() : nullptr;
    if (!material) return;
    // The swap is made in a local list and takes effect only through SetSharedMaterials.
    auto materials = renderer->sharedMaterials();
    // With 2 materials, slots 0 and 1 pass, while -1 and 2 are logged and skipped.
    if (m_index < 0 || m_index >= static_cast<int>(materials.size())) {
        Debugger::Error("LightingRoadMaterialSwitcher - material slot " + std::to_string(m_index) +
                            " is outside the renderer's " + std::to_string(materials.size()),
                        this);
        return;
    }
    materials[static_cast<std::size_t>(m_index)] = material;
    renderer->SetSharedMaterials(std::move(materials));
}
