#pragma once
// The platform's request for the notification permission. Made, it asks the player; the answer
// the host chose arrives a chosen number of frames later, and sets the device's permission (an
// allowed request grants it). Main thread only.

#include <memory>

namespace vendors::notifications {

enum class PermissionStatus { RequestPending, Allowed, Denied };

class PermissionRequest {
public:
    static constexpr int DEFAULT_ANSWER_DELAY_FRAMES = 1;

    PermissionRequest();

    [[nodiscard]] PermissionStatus Status() const noexcept { return *m_status; }

    // Host side, for the requests made from then on. RequestPending leaves them unanswered; the
    // player allows by default. A negative delay is logged and ignored.
    static void SetAnswer(PermissionStatus answer) noexcept;
    static void SetAnswerDelayFrames(int frames);
    // How many requests were made.
    [[nodiscard]] static int RequestCount() noexcept;
    // Host side: everything forgotten, as a new process finds it (VendorStandIns).
    static void HostReset() noexcept;

private:
    // Shared with the pending answer, which may arrive after this request is gone.
    std::shared_ptr<PermissionStatus> m_status = std::make_shared<PermissionStatus>(PermissionStatus::RequestPending);
};

}  // namespace vendors::notifications
