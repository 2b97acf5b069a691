#pragma once
// How the mediation stand-in answers, per ad format, as the host or a test chose it. A load or show
// takes the script that is current when it is asked, so a new script changes only later requests.
// Delays count frames as FrameDelay does: 0 answers in the next frame.

#include <optional>
#include <string>

#include "platform/vendors/mediation/MediationError.h"

namespace vendors::mediation {

struct LoadScript {
    // Present: no ad fills and the load fails with this error. Offline every load fails with
    // MediationError::NO_INTERNET whatever the script says.
    std::optional<MediationError> loadError;
    // USD for one impression; absent: the SDK reports no revenue.
    std::optional<double> revenue = 0.01;
    std::string adNetwork = "stand-in network";
    // Whether the ad pays its impression (impression data) once on screen.
    bool reportsImpression = true;
    int loadDelayFrames = 1;
};

// The two callbacks that end a rewarded video, in the order they arrive; a close alone means the
// player skipped it.
enum class RewardOrder { RewardThenClose, CloseThenReward, CloseWithoutReward };

struct FullScreenScript : LoadScript {
    // Present: the show fails with this error instead of opening, and the ad is used up.
    std::optional<MediationError> showError;
    bool playerClicks = false;
    // Rewarded videos only.
    RewardOrder rewardOrder = RewardOrder::RewardThenClose;
    // From the show request to the open (or the show failure).
    int showDelayFrames = 1;
    // From the open to the first of the closing callbacks, then from it to the second.
    int closeDelayFrames = 3;
    int rewardGapFrames = 0;
};

using BannerScript = LoadScript;

}  // namespace vendors::mediation
