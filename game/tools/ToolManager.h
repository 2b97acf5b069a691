#pragma once

#include <functional>
#include <string_view>

#include "sdk/core/Utils/MonoSingleton.h"

// The patrol tools that unlock by level. This declares what the game flow and the traffic call;
// the tool list, the saved unlocks and the unlock pop-ups come with the patrol tools, and until
// then no tool unlocks and the flow goes on at once.
class ToolManager : public ZRCore::Utils::MonoSingleton<ToolManager> {
public:
    static constexpr std::string_view PURSUIT = "Pursuit";

    // Runs onComplete once every unlock pop-up it opened has completed.
    void TryUnlockTool(int /*levelIndex*/, const std::function<void()>& onComplete) {
        if (onComplete) onComplete();
    }
    [[nodiscard]] bool HasToolUnlocked(std::string_view /*toolType*/) const noexcept { return false; }
};
