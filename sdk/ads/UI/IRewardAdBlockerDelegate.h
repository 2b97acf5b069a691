#pragma once

namespace ZRAds::UI {

// What the reward-ad waiting overlay asks of the system that showed it: another show attempt, or
// giving up the request.
class IRewardAdBlockerDelegate {
public:
    virtual ~IRewardAdBlockerDelegate() = default;

    virtual void RetryRewardVideo() = 0;
    virtual void KillRewardAdBlocker() = 0;

protected:
    IRewardAdBlockerDelegate() = default;
};

}  // namespace ZRAds::UI
