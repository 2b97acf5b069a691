#include "game/cosmetics/ChromeEnabler.h"

#include <algorithm>

#include "game/cosmetics/ProjectObjectCustomisationItemData.h"
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"

using ZRGameplay::ObjectCustomisationEvents;

void ChromeEnabler::Awake() {
    m_itemEquipped =
        ObjectCustomisationEvents::ItemEquipped().Subscribe([this](ObjectCustomisationEvents::Item item) {
            OnItemEquipped(item);
        });
    // Probes made before the manager has read the save would otherwise miss a chrome item
    // equipped in an earlier run until the next equip.
    m_equippedItemsLoaded = ObjectCustomisationEvents::EquippedItemsLoaded().Subscribe([this] { CheckEquippedItems(); });
}

void ChromeEnabler::OnEnable() { CheckEquippedItems(); }

void ChromeEnabler::OnDestroy() {
    m_itemEquipped.Reset();
    m_equippedItemsLoaded.Reset();
}

void ChromeEnabler::CheckEquippedItems() {
    // Asking for the instance would make an empty manager with nothing equipped.
    if (!ZRGameplay::ObjectCustomisationManager::Exist()) return;
    for (const auto& item : ZRGameplay::ObjectCustomisationManager::Instance()->GetEquippedItems())
        if (item) OnItemEquipped(item.get());
}

void ChromeEnabler::OnItemEquipped(ObjectCustomisationEvents::Item item) {
    // An equip request that equipped nothing names no item, so no category changes.
    if (!m_reflectionProbes || !item) return;
    const CategoryPtr category = item->Category();
    const auto* projectItem = dynamic_cast<const ProjectObjectCustomisationItemData*>(item);
    const auto marked = std::ranges::find(m_chromeBits, category);
    if (projectItem && projectItem->isChrome) {
        if (marked == m_chromeBits.end()) m_chromeBits.push_back(category);
    } else if (marked != m_chromeBits.end()) {
        m_chromeBits.erase(marked);
    }
    m_reflectionProbes->SetActive(!m_chromeBits.empty());
}
