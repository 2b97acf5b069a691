#pragma once
// The root of a customisable model: when created it collects every cosmetic part below it,
// inactive ones included, groups them by client id and configures each, so that every part starts
// shown or hidden by the equipped state. Main thread only.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace ZRGameplay {

class ObjectCustomisationItem;

class ObjectCustomisationController : public engine::MonoBehaviour {
public:
    void OrganiseCosmetics();
    // The object of the first active part below the root; null when none is shown.
    [[nodiscard]] engine::GameObject* GetCurrentCustomization() const;
    // The parts of the client id; empty when none carries it.
    [[nodiscard]] std::vector<ObjectCustomisationItem*> PartsOf(const std::string& clientID) const;

protected:
    void Awake() override { OrganiseCosmetics(); }
    void OnDestroy() override;

private:
    void CollectCosmetics();

    std::vector<engine::Ref<ObjectCustomisationItem>> m_cosmetics;
    std::unordered_map<std::string, std::vector<engine::Ref<ObjectCustomisationItem>>> m_sortedCosmetics;
    bool m_collected = false;
};

}  // namespace ZRGameplay
