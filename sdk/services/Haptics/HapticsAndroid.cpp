/*
 * Plays pulses through the view's haptic feedback, with the constant and the view fetched at
 * construction and reused for each pulse.
 */
#include "sdk/services/Haptics/HapticsAndroid.h"

#include "platform/android/Activity.h"
#include "platform/android/HapticFeedbackConstants.h"
#include "platform/android/View.h"
#include "platform/engine/SystemInfo.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRHaptics::Haptics {

// The view is held by reference and not looked up again, so it must outlive this object.
HapticsAndroid::HapticsAndroid()
    : m_hapticFeedbackConstantsKey(platform::android::HapticFeedbackConstants::LONG_PRESS),
      m_playerView(platform::android::View::playerViewOf(platform::android::Activity::current())) {}

bool HapticsAndroid::IsSupported() const { return engine::SystemInfo::systemMemorySize() >= MIN_SYSTEM_MEMORY_MB; }

void HapticsAndroid::Trigger(HapticType /*type*/) {
    ZRCore::Debugging::Debugger::Log("Trigger() Android", SharedSystems::HAPTICS);
    // The 0 passes no feedback flags.
    m_playerView.performHapticFeedback(m_hapticFeedbackConstantsKey, 0);
}

}  // namespace ZRHaptics::Haptics
