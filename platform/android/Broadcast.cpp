#include "platform/android/Broadcast.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/android/MessageBridge.h"
#include "platform/engine/Application.h"

namespace platform::android {
namespace {

// The run whose game side started broadcasting: a run begun afterwards (a second launch in the
// process) waits for its own game side, as a new process would.
std::optional<std::uint64_t> s_startedInRun;

}  // namespace

void Broadcast::Start() noexcept { s_startedInRun = engine::Application::runCount(); }

bool Broadcast::IsStarted() noexcept { return s_startedInRun == engine::Application::runCount(); }

bool Broadcast::Send(std::string_view method, std::string argument) {
    if (!IsStarted()) return false;
    MessageBridge::SendMessage(std::string(RECEIVER_OBJECT), std::string(method), std::move(argument));
    return true;
}

}  // namespace platform::android
