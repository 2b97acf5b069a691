#include "platform/android/Broadcast.h"

#include <utility>

#include "platform/android/MessageBridge.h"
#include "platform/engine/PerRun.h"

namespace platform::android {
namespace {

// Whether this run's game side started broadcasting: a run begun afterwards (a second launch in
// the process) waits for its own game side, as a new process would.
engine::PerRun<bool> s_started;

}  // namespace

void Broadcast::Start() noexcept { s_started.Get() = true; }

bool Broadcast::IsStarted() noexcept { return s_started.Get(); }

bool Broadcast::Send(std::string_view method, std::string argument) {
    if (!IsStarted()) return false;
    MessageBridge::SendMessage(std::string(RECEIVER_OBJECT), std::string(method), std::move(argument));
    return true;
}

}  // namespace platform::android
