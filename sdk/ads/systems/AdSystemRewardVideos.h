#pragma once
// The rewarded-video system: shows a rewarded video at a location and tells the requester how it
// ended. Its providers come from the settings' Reward list. A video that is not ready puts the
// waiting overlay on screen, which retries for a while before the request fails; a video handed
// to the provider gets the clear-ad overlay beneath it after half a second of real time, whose
// closing by the player ends the request as Finished.
//
// Every request ends in exactly one call of its callback: a request that supersedes a pending one
// first ends that one with Failed, and one that finds no video and no waiting overlay to retry
// ends with Failed at once. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "sdk/ads/UI/IRewardAdBlockerDelegate.h"
#include "sdk/ads/VideoResult.h"
#include "sdk/ads/systems/AdSystemBase.h"

namespace ZRAds::UI {
class ClearAdPopUp;
class RewardAdBlocker;
}

namespace ZRAds::Ads {

class AdSystemRewardVideos : public AdSystemBase, public UI::IRewardAdBlockerDelegate {
public:
    static constexpr std::string_view AD_UNIT_TYPE_REWARD = "reward";
    static constexpr int ERROR_CODE_NO_INTERNET = 520;
    // Seconds of real time between handing a video to the provider and showing the clear-ad overlay.
    static constexpr float RV_CLEAR_POP_UP_WAIT_TIME = 0.5f;

    AdSystemRewardVideos() = default;
    ~AdSystemRewardVideos() override;

    [[nodiscard]] std::string SystemName() const override { return "Reward Videos"; }
    void InitialiseProviders(const std::vector<AdsProviderBase*>& providers) override;
    [[nodiscard]] std::vector<std::string> GetWaterfallFromAdsPlacementProvider(
        const ZRGameSettings::AdsPlacementProviderWaterfall& waterfall) const override {
        return waterfall.Reward();
    }
    void DealProviderAd() override { DealEachProvider(&AdsProviderBase::DealRewards); }
    [[nodiscard]] std::unique_ptr<ZRAnalytics::Analytics::AdSchema> GetNewAdSchema() override;
    void SetAdUniqueIDToSchema(ZRAnalytics::Analytics::AdSchema& schema) override;
    void SetRejectionCause(const std::string& systemCause, const std::string& mediatorCause) override;

    // onFinish may be empty.
    void ShowRewardAd(const std::string& location, std::function<void(VideoResult)> onFinish);

    void RetryRewardVideo() override;
    void KillRewardAdBlocker() override;
    // The player closed the clear-ad overlay.
    void ClearRVAd();

private:
    void OnLoaded();
    void OnStarted();
    void OnShowFailed(int errorCode, const std::string& error);
    void OnClicked();
    void OnRewarded();
    void OnSkipped();

    // Shows the waiting overlay when the settings enable it and the ads interface has its template.
    void ShowRewardAdBlocker();
    void RemoveRewardAdBlocker();
    void StartClearRVPopUpRoutine();
    [[nodiscard]] engine::Routine ShowClearRVPopUpAfterDelay();
    void RemoveClearRVPopUp();
    // Ends the pending request: clears the showing flag and calls its callback once.
    void CallRewardCallback(VideoResult result);
    // A fault of the requester's callback is logged.
    static void Invoke(const std::function<void(VideoResult)>& callback, VideoResult result);
    // The waiting overlay gave up or its time ran out: the request fails.
    void FailWithoutVideo();
    // Steps whose subscribers are game code: a fault is logged and the request goes on.
    static void RunGameCode(const std::function<void()>& steps);
    static void CountRewardWatched();
    void RaiseRewardAdShown() const;

    bool m_initialised = false;
    std::function<void(VideoResult)> m_adCallback;
    engine::Ref<UI::RewardAdBlocker> m_rewardAdBlocker;
    engine::Ref<UI::ClearAdPopUp> m_clearRVPopUp;
    engine::Coroutine m_clearRVPopUpRoutine;
    std::vector<ZRCore::Subscription> m_subscriptions;
};

}  // namespace ZRAds::Ads
