#pragma once

#include <functional>

namespace ZRAds::UI {

// What the interstitial system asks of the ad-break pop-up that its template carries beside the
// pop-up base: the break starts the interstitial through the show handler, or ends the request
// without one through the reward-ad callback (after the player chose a rewarded video instead).
class IAdBreakPopup {
public:
    virtual ~IAdBreakPopup() = default;

    virtual void Initialize(std::function<void()> interstitialAdShowHandler, std::function<void()> rewardAdCallback) = 0;

protected:
    IAdBreakPopup() = default;
};

}  // namespace ZRAds::UI
