/*
 * Each new request is counted, then a delayed callback writes the host's chosen answer both to the
 * request's status and to the device's permission. The choices and the count sit in one static
 * record.
 */
#include "platform/vendors/notifications/PermissionRequest.h"

#include "platform/android/PushNotificationManager.h"
#include "platform/vendors/FrameDelay.h"

namespace vendors::notifications {
namespace {

struct Record {
    PermissionStatus answer = PermissionStatus::Allowed;
    int answerDelayFrames = PermissionRequest::DEFAULT_ANSWER_DELAY_FRAMES;
    int requestCount = 0;
};

Record s_record;

}  // namespace

PermissionRequest::PermissionRequest() {
    ++s_record.requestCount;
    if (s_record.answer == PermissionStatus::RequestPending) return;
    // The captured shared pointer keeps the status alive when the request is destroyed first. The
    // answer is copied now, so a SetAnswer during the delay changes only later requests.
    FrameDelay::Post(s_record.answerDelayFrames, [status = m_status, answer = s_record.answer] {
        *status = answer;
        platform::android::PushNotificationManager::SetNotificationPermission(answer == PermissionStatus::Allowed);
    });
}

void PermissionRequest::SetAnswer(PermissionStatus answer) noexcept { s_record.answer = answer; }

void PermissionRequest::SetAnswerDelayFrames(int frames) {
    if (FrameDelay::IsPossibleDelay("PermissionRequest", "an answer delay", frames)) s_record.answerDelayFrames = frames;
}

int PermissionRequest::RequestCount() noexcept { return s_record.requestCount; }

void PermissionRequest::HostReset() noexcept { s_record = {}; }

}  // namespace vendors::notifications
