#pragma once
// The start screen's badge of the cosmetics shop's random unlock: shown exactly while some
// category's random unlock is affordable, and checked again on every change of money. Main thread
// only.

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class StartScreenNotificationAlert : public engine::MonoBehaviour {
public:
    // Template data.
    void SetShopNotification(engine::GameObject* shopNotification) noexcept { m_shopNotification = shopNotification; }

protected:
    void Start() override;
    void OnDestroy() override { m_moneyChanged.Reset(); }

private:
    void SetNotification();

    engine::Ref<engine::GameObject> m_shopNotification;
    ZRCore::Subscription m_moneyChanged;
};
