/*
 * Holds the amounts in a map that is filled from the preferences store at registration. Add,
 * OverrideValue and Purchase check the id first and then go through Store, which keeps the map,
 * the preferences and the subscribers in step.
 */
#include "kit/Resources/ResourcesManager.h"

#include "kit/Extensions/PlayerPrefsExtension.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/economy/Events/HubEvent.h"

namespace ZRGameplay {

namespace {

std::string PrefsKey(const std::string& id) { return std::string(ResourcesManager::PREFS_RESOURCE) + id; }

}  // namespace

ZR_HUB_EVENT(ResourcesManager, ResourceValueChanged, const std::string&, std::int64_t)

void ResourcesManager::RegisterResource(const std::string& id) {
    if (m_resourcesValues.contains(id)) {
        ZRCore::Debugging::Debugger::Error("ResourcesManager: resource '" + id + "' is already registered");
        return;
    }
    const std::int64_t value = PlayerPrefsExtension::GetLong(PrefsKey(id), 0);
    // Entered before the event is raised, so a subscriber that calls GetResource finds the id
    // registered.
    m_resourcesValues.emplace(id, value);
    ResourceValueChanged().Invoke(id, value);
}

std::int64_t ResourcesManager::GetResource(const std::string& id) const {
    if (!IsRegistered(id)) return 0;
    return m_resourcesValues.at(id);
}

void ResourcesManager::Add(const std::string& id, std::int64_t value) {
    // The check has to come before the lookup, because operator[] would create a missing id with
    // amount 0.
    if (IsRegistered(id)) Store(id, m_resourcesValues[id] + value);
}

void ResourcesManager::OverrideValue(const std::string& id, std::int64_t newValue) {
    if (IsRegistered(id)) Store(id, newValue);
}

bool ResourcesManager::Purchase(const std::string& id, std::int64_t cost) {
    // The whole amount may be spent: with 100 held, a cost of 100 succeeds and leaves 0, while 101
    // is refused.
    if (!IsRegistered(id) || m_resourcesValues[id] < cost) return false;
    Store(id, m_resourcesValues[id] - cost);
    return true;
}

bool ResourcesManager::CanAfford(const std::string& id, std::int64_t cost) const { return GetResource(id) >= cost; }

bool ResourcesManager::IsRegistered(const std::string& id) const {
    if (m_resourcesValues.contains(id)) return true;
    ZRCore::Debugging::Debugger::Error("ResourcesManager: resource '" + id + "' was never registered");
    return false;
}

// Raises the event last, so subscribers that read the amount back see the new one. It does so even
// when the value is unchanged.
void ResourcesManager::Store(const std::string& id, std::int64_t value) {
    PlayerPrefsExtension::SetLong(PrefsKey(id), value);
    m_resourcesValues[id] = value;
    ResourceValueChanged().Invoke(id, value);
}

}  // namespace ZRGameplay
