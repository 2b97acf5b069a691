#pragma once
// A reward video asked for by game or kit code, so that it behaves the same wherever it is asked
// for: offline no ad is requested and the information pop-up says why; a video that fails shows
// the information pop-up (that no ad is ready, or its default text for a lost connection) before
// its caller hears the result. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "sdk/ads/VideoResult.h"

namespace ZRAds::Ads {

class RewardAdRequest {
public:
    using Finished = std::function<void(VideoResult)>;

    static constexpr std::string_view NO_AD_TO_SHOW_KEY = "PopupNoConnection.NoAdToShow";

    RewardAdRequest() = delete;

    // Answers exactly once: offline FailedNoInternet when the pop-up closes (at once when it cannot
    // open); Failed at once without an ads manager, which would never answer; otherwise the video's
    // result, after its pop-up has opened.
    static void Show(const std::string& location, Finished finished);
    // The pop-up of a failed video; nothing for a finished or skipped one.
    static void ShowFailurePopUp(VideoResult result);
};

}  // namespace ZRAds::Ads
