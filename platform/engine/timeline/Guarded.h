#pragma once
// Runs the game's code (behaviours, reactions, event handlers) on behalf of a timeline: an
// exception it throws is logged with what was running, and the timeline goes on, as at every
// engine boundary. The context is only built when something was thrown.

#include <exception>

#include "platform/engine/Debug.h"

namespace engine::timeline::detail {

template <typename Call, typename Context>
void Guarded(Call&& call, Context&& context) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(e, context());
    }
}

}  // namespace engine::timeline::detail
