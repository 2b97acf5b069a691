#pragma once

#include <memory>

#include "platform/engine/MonoBehaviour.h"
#include "sdk/services/LocalPushNotificationsBase.h"

namespace ZRPushNotifications {

// The boot scene's owner of the local-notification provider.
class LocalPushNotificationsManager : public engine::MonoBehaviour {
public:
    // Null while no provider exists.
    [[nodiscard]] LocalPushNotificationsBase* NotificationsProvider() const noexcept {
        return m_localNotificationsProvider.get();
    }

private:
    std::unique_ptr<LocalPushNotificationsBase> m_localNotificationsProvider;
};

}  // namespace ZRPushNotifications
