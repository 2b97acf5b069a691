#pragma once
// The engine's message bridge from the Java side: a named method, with one text argument, called
// on a scene object found by its name. The Java plug-ins answer the SDK this way, so object and
// method names are a contract with them.
//
// SendMessage is safe from any thread; the call is delivered on the main thread at the start of
// the next frame, to every MessageReceiver component of the active object of that name. A missing
// object, or one with no receiver for the method, is logged and the message dropped.

#include <string>
#include <string_view>

namespace platform::android {

// A component that answers bridge messages.
class MessageReceiver {
public:
    // Runs the bridge method of that name; false when this receiver has none.
    virtual bool ReceiveMessage(std::string_view method, const std::string& argument) = 0;

protected:
    MessageReceiver() = default;
    MessageReceiver(const MessageReceiver&) = default;
    MessageReceiver& operator=(const MessageReceiver&) = default;
    ~MessageReceiver() = default;
};

class MessageBridge {
public:
    MessageBridge() = delete;

    static void SendMessage(std::string objectName, std::string method, std::string argument);
};

}  // namespace platform::android
