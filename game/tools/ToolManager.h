#pragma once

#include <functional>
#include <string_view>

#include "sdk/core/Utils/MonoSingleton.h"

// The patrol tools that unlock by level. This declares what the game flow and the traffic call;
// the tool list and the unlock pop-ups come with the patrol tools, and until then no tool unlocks
// here and the flow goes on at once, while the unlocks already saved are answered.
class ToolManager : public ZRCore::Utils::MonoSingleton<ToolManager> {
public:
    // The tools as the tool list and the saved unlocks name them.
    static constexpr std::string_view PURSUIT = "Pursuit";
    static constexpr std::string_view ARREST = "Arrest";

    // Runs onComplete once every unlock pop-up it opened has completed.
    void TryUnlockTool(int /*levelIndex*/, const std::function<void()>& onComplete) {
        if (onComplete) onComplete();
    }
    // Whether the saved unlocks hold the tool; needs no instance, as it reads the save alone.
    [[nodiscard]] static bool HasToolUnlocked(std::string_view toolType);
};
