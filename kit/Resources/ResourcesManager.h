#pragma once
// Named counted resources (wood, gems, lives...), each a 64-bit amount kept in the preferences
// store under "Resource_" and its id. A game registers every id once before using it. Main thread
// only.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Event.h"
#include "sdk/base/Utils/MonoSingleton.h"

namespace ZRGameplay {

class ResourcesManager : public ZRCore::Utils::MonoSingleton<ResourcesManager> {
public:
    static constexpr std::string_view PREFS_RESOURCE = "Resource_";

    [[nodiscard]] static ZRCore::Event<const std::string&, std::int64_t>& ResourceValueChanged();

    // Reads the stored amount (0 when none) and announces it; a second registration of the id is
    // refused with an error.
    void RegisterResource(const std::string& id);
    // 0, with an error, for an id that was never registered.
    [[nodiscard]] std::int64_t GetResource(const std::string& id) const;
    void Add(const std::string& id, std::int64_t value);
    void OverrideValue(const std::string& id, std::int64_t newValue);
    // False, with nothing changed, when the amount does not cover the cost.
    bool Purchase(const std::string& id, std::int64_t cost);
    [[nodiscard]] bool CanAfford(const std::string& id, std::int64_t cost) const;

private:
    [[nodiscard]] bool IsRegistered(const std::string& id) const;
    void Store(const std::string& id, std::int64_t value);

    std::unordered_map<std::string, std::int64_t> m_resourcesValues;
};

}  // namespace ZRGameplay
