#pragma once
// Puts the material of the equipped item into one material slot of each listed renderer: on
// creation, on every equip and whenever the manager has read the equipped items, the last switcher whose item is equipped wins; with none equipped
// the materials stay. Main thread only.

#include <memory>
#include <vector>

#include "kit/ObjectCustomisation/ObjectCustomisationItemData.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"

class CustomisationMaterialSwapper : public engine::MonoBehaviour {
public:
    struct MaterialSwitcher {
        std::shared_ptr<ZRGameplay::ObjectCustomisationItemData> itemData;  // the item that selects it
        std::shared_ptr<engine::Material> material;
    };

    // Scene data.
    void SetRenderers(std::vector<engine::Renderer*> renderers);
    void SetMaterialIndex(int index) noexcept { m_materialIndex = index; }
    void SetSwitchers(std::vector<MaterialSwitcher> switchers) { m_switchers = std::move(switchers); }
    void SetAutomaticallyUpdate(bool automatic) noexcept { m_automaticallyUpdate = automatic; }
    [[nodiscard]] const std::vector<MaterialSwitcher>& Switchers() const noexcept { return m_switchers; }

    void UpdateMaterial();
    // Puts the material into the slot of every renderer.
    void ManuallyUpdate(const std::shared_ptr<engine::Material>& material);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::Renderer>> m_renderers;
    int m_materialIndex = 0;
    std::vector<MaterialSwitcher> m_switchers;
    bool m_automaticallyUpdate = true;
    ZRCore::Subscription m_itemEquipped;
    ZRCore::Subscription m_equippedItemsLoaded;
};
