#include "platform/android/View.h"

namespace platform::android {

View& View::playerViewOf(const Activity& /*activity*/) noexcept {
    // The player runs in the one activity there is, so it has one view.
    static View s_playerView;
    return s_playerView;
}

bool View::performHapticFeedback(int feedbackConstant, int flags) {
    m_performedHapticFeedback.push_back({feedbackConstant, flags});
    return true;
}

}  // namespace platform::android
