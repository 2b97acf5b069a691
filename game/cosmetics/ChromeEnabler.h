#pragma once
// Switches the reflection probes that chrome finishes need: they are on exactly while a category
// has a chrome item equipped. Each equip of a category's item marks or clears that category; on
// enabling, and once the manager has read the equipped items from the save, every equipped item
// is looked at. Main thread only.

#include <memory>
#include <vector>

#include "kit/ObjectCustomisation/ObjectCustomisationCategoryData.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class ChromeEnabler : public engine::MonoBehaviour {
public:
    using CategoryPtr = std::shared_ptr<ZRGameplay::ObjectCustomisationCategoryData>;

    // Scene data.
    void SetReflectionProbes(engine::GameObject* probes) noexcept { m_reflectionProbes = probes; }

    // The categories that have a chrome item equipped.
    [[nodiscard]] const std::vector<CategoryPtr>& ChromeBits() const noexcept { return m_chromeBits; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void CheckEquippedItems();
    void OnItemEquipped(ZRGameplay::ObjectCustomisationEvents::Item item);

    engine::Ref<engine::GameObject> m_reflectionProbes;
    std::vector<CategoryPtr> m_chromeBits;
    ZRCore::Subscription m_itemEquipped;
    ZRCore::Subscription m_equippedItemsLoaded;
};
