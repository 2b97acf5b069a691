#pragma once

#include <string>

namespace ZRAds::Ads {

// A show rule's answer for one location.
struct CoolDownAnswer {
    bool canShow = false;
    std::string rejectionCause;  // empty when the answer is yes
    bool canShowAdBreakPopup = false;
};

// A set of interstitial show rules.
class IAdsCoolDownSystem {
public:
    virtual ~IAdsCoolDownSystem() = default;

    // isConsecutiveAd: the request follows an interstitial that just finished. impressionRevenue:
    // what the ad about to be shown pays, 0 when none is ready. skipCooldown: only the location's
    // switch counts.
    [[nodiscard]] virtual CoolDownAnswer CheckIntLocationAndCoolDown(const std::string& location, bool isConsecutiveAd,
                                                                     double impressionRevenue, bool isProviderNoFill,
                                                                     bool skipCooldown) = 0;
    // Stops listening to the ad events.
    virtual void Dispose() = 0;

protected:
    IAdsCoolDownSystem() = default;
};

}  // namespace ZRAds::Ads
