#pragma once
// One cosmetic part of a model: shown exactly while the cosmetics manager's equipped list holds its
// item, refreshed on every equip and whenever the manager has read the equipped items. Configured by its model's ObjectCustomisationController, and
// listening from then on, also while its object is hidden. Main thread only.

#include <memory>

#include "kit/ObjectCustomisation/ObjectCustomisationItemData.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace ZRGameplay {

class ObjectCustomisationItem : public engine::MonoBehaviour {
public:
    // Scene data.
    void SetData(std::shared_ptr<ObjectCustomisationItemData> data) { m_data = std::move(data); }
    void SetAutomaticallyUpdate(bool automatic) noexcept { m_automaticallyUpdate = automatic; }
    [[nodiscard]] const std::shared_ptr<ObjectCustomisationItemData>& Data() const noexcept { return m_data; }

    // Subscribes to equips and loads of the equipped items, and refreshes.
    void Config();
    // Leaves the object as it is while automatic updates are off or no manager exists.
    void UpdateItem();
    // Shows or hides the object whatever is equipped.
    void ManuallyUpdate(bool enable);
    void Clean();

protected:
    void OnDestroy() override { Clean(); }

private:
    std::shared_ptr<ObjectCustomisationItemData> m_data;
    bool m_automaticallyUpdate = true;
    ZRCore::Subscription m_itemEquipped;
    ZRCore::Subscription m_equippedItemsLoaded;
};

}  // namespace ZRGameplay
