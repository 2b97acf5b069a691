/*
 * Sends a reward video request down one of three paths: offline to the information pop-up, without
 * an ads manager straight to Failed, otherwise to the ads access with a wrapper that shows any
 * failure pop-up first. Each path tests the caller's callback before calling it, so an empty one
 * is allowed.
 */
#include "sdk/ads/RewardAdRequest.h"

#include <memory>
#include <optional>
#include <utility>

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/services/UserInterface/LocalisedText.h"

namespace ZRAds::Ads {

using ZRCore::Umbrella;

void RewardAdRequest::Show(const std::string& location, Finished finished) {
    Umbrella::CoreAccess* core = Umbrella::Core();
    if (core && core->IsAirplaneMode()) {
        // The answer waits for the pop-up that explains it; one that cannot open would keep it for ever.
        auto answer = std::make_shared<Finished>(std::move(finished));
        // Copies of this lambda share one callback through the pointer, so it is still there for
        // the direct call below after ShowPopUpInfo has been given its copy.
        const auto answerOffline = [answer] {
            if (*answer) (*answer)(VideoResult::FailedNoInternet);
        };
        if (!core->ShowPopUpInfo(answerOffline, std::nullopt)) answerOffline();
        return;
    }
    Umbrella::AdsAccess* ads = Umbrella::Ads();
    if (!ads || !ads->HasAdsManager()) {
        if (finished) finished(VideoResult::Failed);
        return;
    }
    ads->ShowRewardAd(location, [finished = std::move(finished)](VideoResult result) {
        ShowFailurePopUp(result);
        if (finished) finished(result);
    });
}

void RewardAdRequest::ShowFailurePopUp(VideoResult result) {
    Umbrella::CoreAccess* core = Umbrella::Core();
    if (!core) return;
    if (result == VideoResult::Failed)
        core->ShowPopUpInfo({}, ZRUserInterface::LocalisedText::Get(NO_AD_TO_SHOW_KEY));
    else if (result == VideoResult::FailedNoInternet)
        core->ShowPopUpInfo({}, std::nullopt);
}

}  // namespace ZRAds::Ads
