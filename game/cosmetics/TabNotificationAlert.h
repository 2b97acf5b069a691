#pragma once
// The badge of a cosmetics shop tab: shown exactly while the random unlock of the tab's category is
// affordable, checked when the tab starts and on every change of money, so that it turns on while
// the shop is open. Main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace ZRGameplay {
class ObjectCustomisationCategoryUIItem;
}

class TabNotificationAlert : public engine::MonoBehaviour {
public:
    // Template data: the badge and the tab whose category it reads.
    void SetParts(engine::GameObject* notificationAlert, ZRGameplay::ObjectCustomisationCategoryUIItem* tab) noexcept;

protected:
    void Awake() override;
    void Start() override { SetNotification(); }
    void OnDestroy() override { m_moneyChanged.Reset(); }

private:
    void SetNotification();

    engine::Ref<engine::GameObject> m_notificationAlert;
    engine::Ref<ZRGameplay::ObjectCustomisationCategoryUIItem> m_objectCustomisationCategoryUIItem;
    ZRCore::Subscription m_moneyChanged;
};
