/*
 * Hands out one shared activity, built on first use, and ignores empty jobs.
 */
#include "platform/android/Activity.h"

namespace platform::android {

Activity& Activity::current() noexcept {
    static Activity s_activity;
    return s_activity;
}

void Activity::runOnUiThread(const std::function<void()>& job) const {
    if (job) job();
}

}  // namespace platform::android
