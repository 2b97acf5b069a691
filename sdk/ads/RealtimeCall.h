#pragma once
// One call that waits a number of seconds of real (unscaled) time on the SDK's shared routine host.
// It never runs once stopped or destroyed, so an owner that goes away takes its waiting call with
// it. Main thread only.

#include <functional>

#include "platform/engine/Routine.h"

namespace ZRAds::Ads {

class RealtimeCall {
public:
    RealtimeCall() = default;
    RealtimeCall(const RealtimeCall&) = delete;
    RealtimeCall& operator=(const RealtimeCall&) = delete;
    ~RealtimeCall() { Stop(); }

    // A call still waiting is replaced.
    void Start(float seconds, std::function<void()> call);
    void Stop();
    [[nodiscard]] bool IsPending() const noexcept { return m_routine.IsValid(); }

private:
    engine::Coroutine m_routine;
};

}  // namespace ZRAds::Ads
