#pragma once

#include "sdk/services/Haptics/HapticsBase.h"

namespace platform::android {
class View;
}

namespace ZRHaptics::Haptics {

// Android's haptic feedback: every pulse, whatever its type, is the platform's long-press feedback
// on the view the game is drawn in. Supported on devices with at least 1024 MB of memory.
class HapticsAndroid final : public HapticsBase {
public:
    static constexpr int MIN_SYSTEM_MEMORY_MB = 1024;

    // Takes the long-press constant and the player's view once.
    HapticsAndroid();

    [[nodiscard]] bool IsSupported() const override;
    void Trigger(HapticType type) override;

private:
    int m_hapticFeedbackConstantsKey;
    platform::android::View& m_playerView;
};

}  // namespace ZRHaptics::Haptics
