#pragma once
// The application's lifecycle broadcasts from the Java plug-in, as static events. The component
// sits on the persistent object "AppDelegateLoudspeaker", to which the plug-in sends each
// broadcast through the message bridge as a bridge method named after it
// ("_BroadcastUIApplicationDidReceiveMemoryWarningNotification"...); each is logged, then raises
// its event. The plug-in broadcasts only once SetReadyForMessages has started it. Main thread only.

#include <string>
#include <string_view>

#include "platform/android/MessageBridge.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace ZRCore::Utils {

class AppDelegateLoudspeaker : public engine::MonoBehaviour, public platform::android::MessageReceiver {
public:
    // With the token.
    [[nodiscard]] static ZRCore::Event<const std::string&>& RegisteredForRemoteNotifications();
    [[nodiscard]] static ZRCore::Event<>& FailedToRegisterForRemoteNotifications();
    // With the payload.
    [[nodiscard]] static ZRCore::Event<const std::string&>& ReceivedRemoteNotification();
    [[nodiscard]] static ZRCore::Event<>& ReceivedLocalNotification();
    // With the address.
    [[nodiscard]] static ZRCore::Event<const std::string&>& OpenURL();
    [[nodiscard]] static ZRCore::Event<>& ReceivedMemoryWarning();
    [[nodiscard]] static ZRCore::Event<>& SignificantTimeChange();
    [[nodiscard]] static ZRCore::Event<>& WillChangeStatusBarFrame();
    [[nodiscard]] static ZRCore::Event<>& WillChangeStatusBarOrientation();
    [[nodiscard]] static ZRCore::Event<>& ApplicationDidFinishLaunching();
    [[nodiscard]] static ZRCore::Event<>& ApplicationDidBecomeActive();
    [[nodiscard]] static ZRCore::Event<>& ApplicationWillResignActive();
    [[nodiscard]] static ZRCore::Event<>& ApplicationWillTerminate();
    [[nodiscard]] static ZRCore::Event<>& ApplicationReadyToRecieveMessages();

    // Raises ApplicationReadyToRecieveMessages, then starts the plug-in's broadcasts.
    void SetReadyForMessages();

    bool ReceiveMessage(std::string_view method, const std::string& argument) override;
};

}  // namespace ZRCore::Utils
