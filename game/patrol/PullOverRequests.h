#pragma once
// The bookkeeping of the pull-over requests for one scanned driver: how many requests were
// handled and whether the driver has agreed. A driver who needs n requests (0 to 3) agrees at the
// (n + 1)-th press: the first press brings the patrol car behind the target and checks with count
// 0, each later press shows one bubble and checks with the count of requests already made. A
// driver who needs 4 or more never agrees, unless the player lacks the tool that driver calls for.

#include <optional>
#include <string_view>

#include "game/common/PAInstructionSeverity.h"
#include "game/tools/ToolManager.h"

class PullOverRequests {
public:
    static constexpr int REQUEST_ZERO = 0;
    static constexpr int REQUEST_ONE = 1;
    static constexpr int REQUEST_TWO = 2;
    static constexpr int REQUEST_THREE = 3;
    // From this many requests on, a driver never agrees to a request.
    static constexpr int REQUESTS_NEVER_SUFFICE = 4;

    // The tools the pull-over requests and the ram need.
    static constexpr std::string_view PA_TOOL = ToolManager::PA;
    static constexpr std::string_view RAM_TOOL = ToolManager::RAM;

    // A completed scan starts a new encounter.
    void Reset() noexcept;

    // True when the driver needs a tool the player has not unlocked; such a driver agrees at the
    // first press, once the patrol car is behind the target.
    [[nodiscard]] static bool UseFallback(int pullOverRequest, bool paUnlocked, bool ramUnlocked) noexcept;
    // The first press: whether the driver agrees as soon as the patrol car is behind.
    [[nodiscard]] bool EarlyCheck(int pullOverRequest, bool fallback) const noexcept;
    // The bubble of this press; none for the first press and after the third request.
    [[nodiscard]] std::optional<PAInstructionSeverity> BubbleForThisPress() const noexcept;
    // Counts the request; true exactly when this request makes the driver agree.
    bool CheckRequest(int pullOverRequest, bool fallback) noexcept;

    [[nodiscard]] int RequestCount() const noexcept { return m_requestCount; }
    [[nodiscard]] bool PullOverComplete() const noexcept { return m_pullOverComplete; }

private:
    int m_requestCount = 0;
    bool m_pullOverComplete = false;
};
