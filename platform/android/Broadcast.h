#pragma once
// The Java plug-in class "com.coreplugins.apploudspeaker.Broadcast": once started, it passes the
// application's lifecycle broadcasts to the object "AppDelegateLoudspeaker" through the message
// bridge. The host (and tests) raise the broadcasts the operating system would send. Main thread
// only.

#include <string>
#include <string_view>

namespace platform::android {

class Broadcast {
public:
    static constexpr std::string_view RECEIVER_OBJECT = "AppDelegateLoudspeaker";

    Broadcast() = delete;

    // The game side is ready: broadcasting begins.
    static void Start() noexcept;
    [[nodiscard]] static bool IsStarted() noexcept;

    // Passes one broadcast, the bridge method named after it, to the receiver object; before
    // Start nothing is passed. Answers whether it was passed.
    static bool Send(std::string_view method, std::string argument = {});
};

}  // namespace platform::android
