#include "platform/android/Broadcast.h"

#include <utility>

#include "platform/android/MessageBridge.h"

namespace platform::android {
namespace {

bool s_started = false;

}  // namespace

void Broadcast::Start() noexcept { s_started = true; }

bool Broadcast::IsStarted() noexcept { return s_started; }

bool Broadcast::Send(std::string_view method, std::string argument) {
    if (!s_started) return false;
    MessageBridge::SendMessage(std::string(RECEIVER_OBJECT), std::string(method), std::move(argument));
    return true;
}

}  // namespace platform::android
