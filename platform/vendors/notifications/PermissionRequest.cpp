#include "platform/vendors/notifications/PermissionRequest.h"

#include "platform/android/PushNotificationManager.h"
#include "platform/vendors/FrameDelay.h"

namespace vendors::notifications {
namespace {

PermissionStatus s_answer = PermissionStatus::Allowed;
int s_answerDelayFrames = PermissionRequest::DEFAULT_ANSWER_DELAY_FRAMES;
int s_requestCount = 0;

}  // namespace

PermissionRequest::PermissionRequest() {
    ++s_requestCount;
    if (s_answer == PermissionStatus::RequestPending) return;
    FrameDelay::Post(s_answerDelayFrames, [status = m_status, answer = s_answer] {
        *status = answer;
        platform::android::PushNotificationManager::SetNotificationPermission(answer == PermissionStatus::Allowed);
    });
}

void PermissionRequest::SetAnswer(PermissionStatus answer) noexcept { s_answer = answer; }

void PermissionRequest::SetAnswerDelayFrames(int frames) {
    if (FrameDelay::IsPossibleDelay("PermissionRequest", "an answer delay", frames)) s_answerDelayFrames = frames;
}

int PermissionRequest::RequestCount() noexcept { return s_requestCount; }

}  // namespace vendors::notifications
