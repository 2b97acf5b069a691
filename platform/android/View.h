#pragma once
// The Android view in which the engine's player draws the game. Headless nothing vibrates: each
// haptic feedback the view is asked for is recorded, for the host and tests to inspect. Main
// thread only.

#include <vector>

namespace platform::android {

class Activity;

class View {
public:
    struct HapticFeedback {
        int feedbackConstant;
        int flags;

        friend bool operator==(const HapticFeedback&, const HapticFeedback&) = default;
    };

    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // The view that the engine's player shows in the activity.
    [[nodiscard]] static View& playerViewOf(const Activity& activity) noexcept;

    // The device performs every feedback asked for: answers true.
    bool performHapticFeedback(int feedbackConstant, int flags);

    // Every feedback performed, in order.
    [[nodiscard]] const std::vector<HapticFeedback>& performedHapticFeedback() const noexcept {
        return m_performedHapticFeedback;
    }

private:
    View() = default;

    std::vector<HapticFeedback> m_performedHapticFeedback;
};

}  // namespace platform::android
