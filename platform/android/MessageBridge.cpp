/*
 * Queues each message as a closure for the main thread, where Deliver finds the object by name and
 * offers the message to its receivers.
 */
#include "platform/android/MessageBridge.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThread.h"

namespace platform::android {
namespace {

void Deliver(const std::string& objectName, const std::string& method, const std::string& argument) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    if (object == nullptr) {
        engine::Debug::LogWarning("MessageBridge: no active object named '" + objectName + "' for '" + method + "'");
        return;
    }
    bool received = false;
    // The call stands left of ||, so short-circuiting cannot skip the receivers after the first
    // that answers.
    for (MessageReceiver* receiver : object->GetComponents<MessageReceiver>())
        received = receiver->ReceiveMessage(method, argument) || received;
    if (!received)
        engine::Debug::LogWarning("MessageBridge: '" + objectName + "' has no receiver for '" + method + "'");
}

}  // namespace

void MessageBridge::SendMessage(std::string objectName, std::string method, std::string argument) {
    // The closure owns the strings until it runs. The name is looked up then, not when the message
    // is sent.
    engine::MainThread::Post([objectName = std::move(objectName), method = std::move(method),
                              argument = std::move(argument)] { Deliver(objectName, method, argument); });
}

}  // namespace platform::android
