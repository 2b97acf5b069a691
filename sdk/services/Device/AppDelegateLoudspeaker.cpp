/*
 * Turns a bridge method name into a static event by way of one table. ReceiveMessage looks the
 * name up in BROADCAST_METHODS, LogBroadcast writes a line at the row's level, and the accessor
 * stored in the row then yields the event to raise. The events belong to the process and not to a
 * component, so subscribers need no instance. ApplicationReadyToRecieveMessages has no row:
 * SetReadyForMessages raises it directly.
 */
#include "sdk/services/Device/AppDelegateLoudspeaker.h"

#include <algorithm>
#include <array>
#include <variant>

#include "platform/android/Broadcast.h"
#include "platform/engine/Overloaded.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRCore::Utils {
namespace {

using Debugging::Debugger;
using PlainEvent = ZRCore::Event<>& (*)();
using TextEvent = ZRCore::Event<const std::string&>& (*)();

enum class LogLevel { MESSAGE, WARNING, DEFAULT_SYSTEM_WARNING };

// One row of the table. A text event needs an argumentName and a plain one leaves it empty; the
// compiler does not check this, and a text event without a name would be logged without its
// argument.
struct BroadcastMethod {
    std::string_view method;
    std::string_view broadcast;
    LogLevel level;
    // The accessor is stored rather than the event, so filling the table creates no event and does
    // not depend on the order in which static objects are built.
    std::variant<PlainEvent, TextEvent> event;
    std::string_view argumentName = {};  // what a text event carries, for the log
};

using Speaker = AppDelegateLoudspeaker;

// The size must equal the number of rows. Too small does not compile; too large adds a row with an
// empty name and a null accessor, which an empty method name would match.
const std::array<BroadcastMethod, 13> BROADCAST_METHODS{{
    {"_BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification", "DidRegisterForRemoteNotifications",
     LogLevel::MESSAGE, &Speaker::RegisteredForRemoteNotifications, "token"},
    {"_BroadcastUIApplicationDidFailToRegisterForRemoteNotificationsNotification",
     "DidFailToRegisterForRemoteNotifications", LogLevel::MESSAGE, &Speaker::FailedToRegisterForRemoteNotifications},
    {"_BroadcastUIApplicationDidReceiveRemoteNotificationNotification", "DidReceiveRemoteNotification",
     LogLevel::MESSAGE, &Speaker::ReceivedRemoteNotification, "payload"},
    {"_BroadcastUIApplicationDidReceiveLocalNotificationNotification", "DidReceiveLocalNotification", LogLevel::MESSAGE,
     &Speaker::ReceivedLocalNotification},
    {"_BroadcastUIApplicationDidOpenURL", "DidOpenURL", LogLevel::MESSAGE, &Speaker::OpenURL, "url"},
    {"_BroadcastUIApplicationDidReceiveMemoryWarningNotification", "DidReceiveMemoryWarning", LogLevel::WARNING,
     &Speaker::ReceivedMemoryWarning},
    {"_BroadcastUIApplicationSignificantTimeChangeNotification", "SignificantTimeChange", LogLevel::WARNING,
     &Speaker::SignificantTimeChange},
    {"_BroadcastUIApplicationWillChangeStatusBarFrameNotification", "WillChangeStatusBarFrame", LogLevel::MESSAGE,
     &Speaker::WillChangeStatusBarFrame},
    {"_BroadcastUIApplicationWillChangeStatusBarOrientationNotification", "WillChangeStatusBarOrientation",
     LogLevel::MESSAGE, &Speaker::WillChangeStatusBarOrientation},
    {"_BroadcastUIApplicationDidFinishLaunchingNotification", "DidFinishLaunching", LogLevel::MESSAGE,
     &Speaker::ApplicationDidFinishLaunching},
    {"_BroadcastUIApplicationDidBecomeActiveNotification", "DidBecomeActive", LogLevel::MESSAGE,
     &Speaker::ApplicationDidBecomeActive},
    {"_BroadcastUIApplicationWillResignActiveNotification", "WillResignActive", LogLevel::MESSAGE,
     &Speaker::ApplicationWillResignActive},
    {"_BroadcastUIApplicationWillTerminateNotification", "WillTerminate", LogLevel::DEFAULT_SYSTEM_WARNING,
     &Speaker::ApplicationWillTerminate},
}};

void LogBroadcast(const BroadcastMethod& broadcast, const std::string& argument) {
    std::string line = "AppDelegateLoudspeaker - " + std::string(broadcast.broadcast);
    // An opened address "x" is logged as "AppDelegateLoudspeaker - DidOpenURL, url: x". For a
    // plain event the argument is left out, even if one was sent.
    if (!broadcast.argumentName.empty()) line += ", " + std::string(broadcast.argumentName) + ": " + argument;
    switch (broadcast.level) {
        case LogLevel::MESSAGE:
            Debugger::Log(line, SharedSystems::OS_MESSAGES);
            break;
        case LogLevel::WARNING:
            Debugger::Warning(line, SharedSystems::OS_MESSAGES);
            break;
        case LogLevel::DEFAULT_SYSTEM_WARNING:
            // No system is passed here, so the line goes to whichever one Debugger uses by
            // default.
            Debugger::Warning(line);
            break;
    }
}

}  // namespace

// Defines one accessor. The event is a local static, built on the first call, so code that
// subscribes during static initialisation still gets a finished object. With NAME alone the
// argument list is empty and the type is Event<>.
#define ZR_LOUDSPEAKER_EVENT(NAME, ...)                          \
    ZRCore::Event<__VA_ARGS__>& AppDelegateLoudspeaker::NAME() { \
        static ZRCore::Event<__VA_ARGS__> s_event;               \
        return s_event;                                          \
    }
ZR_LOUDSPEAKER_EVENT(RegisteredForRemoteNotifications, const std::string&)
ZR_LOUDSPEAKER_EVENT(FailedToRegisterForRemoteNotifications)
ZR_LOUDSPEAKER_EVENT(ReceivedRemoteNotification, const std::string&)
ZR_LOUDSPEAKER_EVENT(ReceivedLocalNotification)
ZR_LOUDSPEAKER_EVENT(OpenURL, const std::string&)
ZR_LOUDSPEAKER_EVENT(ReceivedMemoryWarning)
ZR_LOUDSPEAKER_EVENT(SignificantTimeChange)
ZR_LOUDSPEAKER_EVENT(WillChangeStatusBarFrame)
ZR_LOUDSPEAKER_EVENT(WillChangeStatusBarOrientation)
ZR_LOUDSPEAKER_EVENT(ApplicationDidFinishLaunching)
ZR_LOUDSPEAKER_EVENT(ApplicationDidBecomeActive)
ZR_LOUDSPEAKER_EVENT(ApplicationWillResignActive)
ZR_LOUDSPEAKER_EVENT(ApplicationWillTerminate)
ZR_LOUDSPEAKER_EVENT(ApplicationReadyToRecieveMessages)
#undef ZR_LOUDSPEAKER_EVENT

void AppDelegateLoudspeaker::SetReadyForMessages() {
    Debugger::Log("SetReadyForMessages() - the game side is ready to receive messages", SharedSystems::OS_MESSAGES);
    // Raised before the plug-in starts, so that subscribers can still attach their handlers in
    // time for the first broadcast.
    ApplicationReadyToRecieveMessages().Invoke();
    platform::android::Broadcast::Start();
}

bool AppDelegateLoudspeaker::ReceiveMessage(std::string_view method, const std::string& argument) {
    // The whole name must match, case included.
    const auto found = std::ranges::find(BROADCAST_METHODS, method, &BroadcastMethod::method);
    // False tells the caller that the name is not in the table; nothing has been logged or raised.
    if (found == BROADCAST_METHODS.end()) return false;
    // Logged before the event, so the line is there even when a subscriber throws.
    LogBroadcast(*found, argument);
    // The accessor's type picks the branch: a plain event drops the argument, a text event passes
    // it on unchanged.
    std::visit(engine::Overloaded{[](PlainEvent event) { event().Invoke(); },
                                  [&argument](TextEvent event) { event().Invoke(argument); }},
               found->event);
    return true;
}

}  // namespace ZRCore::Utils
