#pragma once
// The platform class "android.view.HapticFeedbackConstants": the kinds of haptic feedback a view
// can perform, with the platform's values.

namespace platform::android {

class HapticFeedbackConstants {
public:
    static constexpr int LONG_PRESS = 0;

    HapticFeedbackConstants() = delete;
};

}  // namespace platform::android
