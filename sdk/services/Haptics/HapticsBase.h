/*
 * Separates the haptics manager from the platform, which answers for support and plays the pulses.
 */
#pragma once

#include "sdk/services/Haptics/HapticType.h"

namespace ZRHaptics::Haptics {

// A platform's haptic feedback.
class HapticsBase {
public:
    HapticsBase(const HapticsBase&) = delete;
    HapticsBase& operator=(const HapticsBase&) = delete;
    // Virtual because the manager destroys its backend through a pointer to this base.
    virtual ~HapticsBase() = default;

    [[nodiscard]] virtual bool IsSupported() const = 0;
    virtual void Trigger(HapticType type) = 0;

protected:
    HapticsBase() = default;
};

}  // namespace ZRHaptics::Haptics
