#pragma once

#include <memory>

#include "platform/engine/MonoBehaviour.h"
#include "sdk/services/PushNotifications/LocalPushNotificationsBase.h"

namespace ZRPushNotifications {

// The boot scene's owner of the local-notification provider: it makes the Android provider and
// publishes itself to the facade when created, starts the provider on its first frame and tells it
// of every focus change.
class LocalPushNotificationsManager : public engine::MonoBehaviour {
public:
    // Null while no provider exists.
    [[nodiscard]] LocalPushNotificationsBase* NotificationsProvider() const noexcept {
        return m_localNotificationsProvider.get();
    }

    // Template wiring, read when the component wakes.
    void SetRequestAuthorizationOnAppLaunch(bool request) noexcept { m_requestAuthorizationOnAppLaunch = request; }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    bool m_requestAuthorizationOnAppLaunch = true;
    std::unique_ptr<LocalPushNotificationsBase> m_localNotificationsProvider;
};

}  // namespace ZRPushNotifications
