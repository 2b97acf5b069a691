/*
 * Runs the waiting overlay as a small state machine driven from two sides: Update advances the
 * timers, and the provider's reports come in through AdLoaded and AdShowFailed, which are handled
 * alike. The two sides meet in the flags, which tell whether an attempt is in flight, whether a
 * retry is held back for its report and whether the duration is over. Init must supply the
 * delegate first, since Update does nothing without it.
 */
#include "sdk/ads/UI/RewardAdBlocker.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/engine/Time.h"
#include "sdk/ads/UI/IRewardAdBlockerDelegate.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/settings/GameSettings.h"

namespace ZRAds::UI {

namespace {

using ZRCore::Debugging::Debugger;

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::ADS); }

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

std::shared_ptr<ZRGameSettings::GameSettings> CoreSettings() {
    const ZRCore::Umbrella::GameSettingsAccess* access = ZRCore::Umbrella::GameSettings();
    return access ? access->GetCoreSettings() : nullptr;
}

}  // namespace

void RewardAdBlocker::Init(IRewardAdBlockerDelegate* blockerDelegate) {
    Log("RewardAdBlocker::Init()");
    m_delegate = blockerDelegate;
}

void RewardAdBlocker::AdLoaded() {
    LogFlags("RewardAdBlocker::AdLoaded(): ");
    OnShowAttemptReported();
}

void RewardAdBlocker::AdShowFailed() {
    LogFlags("RewardAdBlocker::AdShowFailed(): ");
    OnShowAttemptReported();
}

bool RewardAdBlocker::IsFinished() const {
    Log("RewardAdBlocker::IsFinished(): m_finished: " + TrueFalse(m_finished));
    return m_finished;
}

void RewardAdBlocker::Update() {
    // This local shared pointer keeps the settings alive for the reference below, also while a
    // delegate call runs.
    const std::shared_ptr<ZRGameSettings::GameSettings> settings = CoreSettings();
    if (!m_delegate || !settings || m_finished) return;
    const ZRGameSettings::AdsRewardAdBlockerSettings& blocker = settings->Ads().RewardAds().BlockerSettings();
    const double deltaTime = engine::Time::unscaledDeltaTime();

    if (m_pendingFinish) {
        m_overtimeTimer += deltaTime;
        // A setting of 500 ms is raised to 1000 and gives 1.0 s, while 3000 gives 3.0 s.
        const double overtime =
            static_cast<double>(std::max<long long>(MIN_OVERTIME_TO_KILL_MS, blocker.OvertimeToKill())) / 1000.0;
        if (m_overtimeTimer >= overtime) {
            LogFlags("RewardAdBlocker::Update(): overtime above its threshold, ");
            m_delegate->KillRewardAdBlocker();
        }
        return;
    }

    m_closeTimer += deltaTime;
    m_pingTimer += deltaTime;
    if (m_closeTimer >= static_cast<double>(blocker.Duration()) / 1000.0) {
        if (m_waitingOnShowAttemptCallback)
            m_pendingRetry = false;
        else
            RetryShow();  // one last attempt
        m_pendingFinish = true;
    } else if (m_pingTimer >= static_cast<double>(blocker.RetryInterval()) / 1000.0) {
        // With a 5000 ms interval and the first attempt still in flight at 5 s, the retry is only
        // noted; a report at 7 s makes it at once, and the next falls due at 12 s.
        if (m_waitingOnShowAttemptCallback)
            m_pendingRetry = true;
        else
            RetryShow();
    }
}

void RewardAdBlocker::OnShowAttemptReported() {
    m_waitingOnShowAttemptCallback = false;
    if (m_pendingFinish)
        m_finished = true;
    else if (m_pendingRetry)
        RetryShow();
}

void RewardAdBlocker::RetryShow() {
    Log("RewardAdBlocker::RetryShow()");
    // Flags and timer are set before the delegate is called, so a report arriving from inside
    // RetryRewardVideo is not overwritten afterwards.
    m_waitingOnShowAttemptCallback = true;
    m_pendingRetry = false;
    m_pingTimer = 0.0;
    if (m_delegate) m_delegate->RetryRewardVideo();
}

void RewardAdBlocker::LogFlags(const std::string& prefix) const {
    Log(prefix + "m_waitingOnShowAttemptCallback: " + TrueFalse(m_waitingOnShowAttemptCallback) +
        ", m_pendingRetry: " + TrueFalse(m_pendingRetry) + ", m_pendingFinish: " + TrueFalse(m_pendingFinish));
}

}  // namespace ZRAds::UI
