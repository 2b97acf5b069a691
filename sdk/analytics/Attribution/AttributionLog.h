#pragma once

#include <string_view>

#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRAttribution::Attribution {

// Messages of the attribution part go under its logger system with the default colour.
inline void LogAttribution(std::string_view text) {
    ZRCore::Debugging::Debugger::Log(text, SharedSystems::ATTRIBUTION);
}

}  // namespace ZRAttribution::Attribution
