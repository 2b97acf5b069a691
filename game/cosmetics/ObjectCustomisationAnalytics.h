#pragma once
// The shop's older analytics events: "shop_opened" when the shop is shown, "tab_opened" for each
// category selected, and "upgrade_purchased" on request. Records only while it exists.

#include <cstdint>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace ZRGameplay {
struct ObjectCustomisationItemData;
}

namespace LegacyObjectCustomisation {

class ObjectCustomisationAnalytics : public engine::MonoBehaviour {
public:
    // Nothing for a default item; moneySpent stands for the price of a random unlock.
    static void ObjectCustomisation_ItemPurchased(const ZRGameplay::ObjectCustomisationItemData& item, bool isRandom,
                                                  std::int32_t moneySpent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ZRCore::Subscription m_screenShown;
    ZRCore::Subscription m_categorySelected;
};

}  // namespace LegacyObjectCustomisation
