/*
 * Finds the model's cosmetic parts and drives their life cycle: each rebuild collects them afresh,
 * groups them by client id and calls Config, which subscribes them to the equip events, and
 * destruction calls Clean to end that.
 */
#include "kit/ObjectCustomisation/ObjectCustomisationController.h"

#include "kit/ObjectCustomisation/ObjectCustomisationItem.h"

namespace ZRGameplay {

void ObjectCustomisationController::CollectCosmetics() {
    m_cosmetics.clear();
    for (ObjectCustomisationItem* item : gameObject()->GetComponentsInChildren<ObjectCustomisationItem>(true))
        m_cosmetics.emplace_back(item);
    m_collected = true;
}

void ObjectCustomisationController::OrganiseCosmetics() {
    CollectCosmetics();
    m_sortedCosmetics.clear();
    for (const auto& item : m_cosmetics) {
        // Parts without data are grouped under the empty id and are configured too.
        const std::string clientID = item->Data() ? item->Data()->clientID : std::string();
        m_sortedCosmetics[clientID].push_back(item);
        item->Config();
    }
}

engine::GameObject* ObjectCustomisationController::GetCurrentCustomization() const {
    for (const auto& item : m_cosmetics)
        if (item && item->gameObject()->activeInHierarchy()) return item->gameObject();
    return nullptr;
}

std::vector<ObjectCustomisationItem*> ObjectCustomisationController::PartsOf(const std::string& clientID) const {
    std::vector<ObjectCustomisationItem*> parts;
    if (const auto found = m_sortedCosmetics.find(clientID); found != m_sortedCosmetics.end())
        for (const auto& item : found->second)
            if (item) parts.push_back(item.Get());
    return parts;
}

void ObjectCustomisationController::OnDestroy() {
    // Without an earlier collection the list would be empty here and no part would drop its
    // subscriptions.
    if (!m_collected) CollectCosmetics();
    for (const auto& item : m_cosmetics)
        if (item) item->Clean();
}

}  // namespace ZRGameplay
