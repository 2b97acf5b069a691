#pragma once
// The waiting overlay of a rewarded video that was not ready when asked for. It covers the screen
// and, in unscaled time, asks its delegate for another show attempt every retry interval while no
// attempt is in flight. Once its duration is up it finishes at the next provider report (a load
// or a failed show), or asks its delegate to give up after the overtime (at least one second).
// An attempt counts as in flight from the overlay's start and from each retry until the provider
// reports back, so retries that fall due meanwhile wait for that report. Main thread only.

#include <string>

#include "sdk/core/UI/PopUpBase.h"

namespace ZRAds::UI {

class IRewardAdBlockerDelegate;

class RewardAdBlocker : public ZRCore::UI::PopUpBase {
public:
    // The overtime is never shorter than this, in milliseconds.
    static constexpr long long MIN_OVERTIME_TO_KILL_MS = 1000;

    void Init(IRewardAdBlockerDelegate* blockerDelegate);
    // The provider's reports on the attempt in flight.
    void AdLoaded();
    void AdShowFailed();
    [[nodiscard]] bool IsFinished() const;
    // For an overlay being removed, which must not act again in the rest of its last frame.
    void ForgetDelegate() noexcept { m_delegate = nullptr; }

protected:
    void Update() override;

private:
    // The attempt in flight has reported back: finish when the time is up, else make a retry that
    // fell due meanwhile.
    void OnShowAttemptReported();
    void RetryShow();
    void LogFlags(const std::string& prefix) const;

    double m_closeTimer = 0.0;
    double m_pingTimer = 0.0;
    double m_overtimeTimer = 0.0;
    bool m_finished = false;
    bool m_pendingRetry = false;
    bool m_pendingFinish = false;
    bool m_waitingOnShowAttemptCallback = true;
    IRewardAdBlockerDelegate* m_delegate = nullptr;
};

}  // namespace ZRAds::UI
