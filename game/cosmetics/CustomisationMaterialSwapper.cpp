#include "game/cosmetics/CustomisationMaterialSwapper.h"

#include <algorithm>

#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"

void CustomisationMaterialSwapper::SetRenderers(std::vector<engine::Renderer*> renderers) {
    m_renderers.assign(renderers.begin(), renderers.end());
}

void CustomisationMaterialSwapper::Awake() {
    m_itemEquipped = ZRGameplay::ObjectCustomisationEvents::ItemEquipped().Subscribe(
        [this](ZRGameplay::ObjectCustomisationEvents::Item) { UpdateMaterial(); });
    // A model made before the manager has read the save would otherwise keep its first paint.
    m_equippedItemsLoaded =
        ZRGameplay::ObjectCustomisationEvents::EquippedItemsLoaded().Subscribe([this] { UpdateMaterial(); });
    UpdateMaterial();
}

void CustomisationMaterialSwapper::OnDestroy() {
    m_itemEquipped.Reset();
    m_equippedItemsLoaded.Reset();
}

void CustomisationMaterialSwapper::UpdateMaterial() {
    // Asking for the instance would make an empty manager with nothing equipped.
    if (!m_automaticallyUpdate || !ZRGameplay::ObjectCustomisationManager::Exist()) return;
    const auto equipped = ZRGameplay::ObjectCustomisationManager::Instance()->GetEquippedItems();
    for (const MaterialSwitcher& switcher : m_switchers)
        if (switcher.itemData && std::ranges::find(equipped, switcher.itemData) != equipped.end())
            ManuallyUpdate(switcher.material);
}

void CustomisationMaterialSwapper::ManuallyUpdate(const std::shared_ptr<engine::Material>& material) {
    for (const auto& renderer : m_renderers) {
        if (!renderer) continue;
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
        // A renderer without that slot keeps its materials rather than growing one.
        if (m_materialIndex < 0 || static_cast<std::size_t>(m_materialIndex) >= materials.size()) continue;
        materials[static_cast<std::size_t>(m_materialIndex)] = material;
        renderer->SetSharedMaterials(std::move(materials));
    }
}
