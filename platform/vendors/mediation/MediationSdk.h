#pragma once
// The ad mediation SDK: initialisation for a list of ad units, per-format loads and shows of
// interstitials, rewarded videos and banners, consent, the player's segment and the header-bidding
// network data. Nothing is fetched or shown: each format answers as its script (MediationScript)
// says, a chosen number of frames later, through the callbacks below, which always run on the main
// thread. Every call is kept in memory, where the host and tests read it, and written to the record
// file when the host has named one. Main thread only.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Event.h"
#include "platform/vendors/mediation/AdInfo.h"
#include "platform/vendors/mediation/MediationError.h"
#include "platform/vendors/mediation/MediationScript.h"

namespace vendors::mediation {

// The callbacks of one full-screen format.
struct FullScreenCallbacks {
    // An ad has loaded (for rewarded videos: one is available).
    ZRCore::Event<const AdInfo&> ready;
    ZRCore::Event<const MediationError&> loadFailed;
    ZRCore::Event<const AdInfo&> opened;
    ZRCore::Event<const AdInfo&> showSucceeded;
    ZRCore::Event<const MediationError&, const AdInfo&> showFailed;
    // With the placement of the show.
    ZRCore::Event<const std::string&, const AdInfo&> clicked;
    // Rewarded videos only.
    ZRCore::Event<const std::string&, const AdInfo&> rewarded;
    ZRCore::Event<const AdInfo&> closed;
};

struct BannerCallbacks {
    ZRCore::Event<const AdInfo&> loaded;
    ZRCore::Event<const MediationError&> loadFailed;
    ZRCore::Event<const AdInfo&> clicked;
    ZRCore::Event<const AdInfo&> screenPresented;
    ZRCore::Event<const AdInfo&> screenDismissed;
    ZRCore::Event<const AdInfo&> leftApplication;
};

enum class BannerPosition { Top, Bottom };

struct BannerSize {
    int width = 0;
    int height = 0;
};

// The player's segment: custom fields the mediation server may target.
struct Segment {
    std::map<std::string, std::string> customs;
};

class MediationSdk {
public:
    static constexpr std::string_view INTERSTITIAL = "interstitial";
    static constexpr std::string_view REWARDED_VIDEO = "rewarded_video";
    static constexpr std::string_view BANNER = "banner";
    static constexpr BannerSize STANDARD_BANNER{320, 50};
    static constexpr int DEFAULT_INIT_DELAY_FRAMES = 1;

    MediationSdk() = delete;

    static void SetUserId(const std::string& userId);
    static void ShouldTrackNetworkState(bool track);
    // Recorded only: the stand-in loads rewarded videos when asked in either mode.
    static void SetManualLoadRewardedVideo(bool manual);
    static void SetConsent(bool consent);
    // Only the ad units listed can load. A second initialisation is logged and ignored.
    static void Init(std::optional<std::string> appKey, const std::vector<std::string>& adUnits);
    static void SetSegment(const Segment& segment);
    static void OnApplicationPause(bool paused);
    // Bids of a header-bidding SDK for the next loads.
    static void SetNetworkData(const std::string& networkKey, const std::string& networkData);

    // A load while one is on the way is ignored; a load while an ad is loaded reports it ready again.
    static void LoadInterstitial();
    [[nodiscard]] static bool IsInterstitialReady();
    // Uses the loaded ad up, whatever the show's outcome; without one the show fails.
    static void ShowInterstitial(const std::string& placement);
    static void LoadRewardedVideo();
    [[nodiscard]] static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo(const std::string& placement);
    static void LoadBanner(BannerSize size, BannerPosition position);
    static void DisplayBanner();
    static void HideBanner();
    // Also drops the answer of a banner load on its way.
    static void DestroyBanner();

    // Callbacks, on the main thread.
    [[nodiscard]] static ZRCore::Event<>& InitializationCompleted();
    // The segment the server put the player in (SetServerSegment), once initialised.
    [[nodiscard]] static ZRCore::Event<const std::string&>& SegmentReceived();
    // Every format's paid impressions; the ad unit tells which.
    [[nodiscard]] static ZRCore::Event<const ImpressionData&>& ImpressionDataReady();
    [[nodiscard]] static FullScreenCallbacks& Interstitial();
    [[nodiscard]] static FullScreenCallbacks& RewardedVideo();
    [[nodiscard]] static BannerCallbacks& Banner();

    // Host side: everything forgotten, as a new process finds it (VendorStandIns).
    static void HostReset();

    // Host side. A script or delay with a negative delay is logged and ignored.
    static void SetInterstitialScript(const FullScreenScript& script);
    static void SetRewardedVideoScript(const FullScreenScript& script);
    static void SetBannerScript(const BannerScript& script);
    static void SetInitDelayFrames(int frames);
    // False: initialisation never completes, as when the SDK cannot reach its server.
    static void SetInitCompletes(bool completes) noexcept;
    static void SetServerSegment(std::string segmentName);
    // The player's taps on the loaded banner, answered at once; without a banner they are ignored.
    static void ClickBanner();
    static void PresentBannerScreen();
    static void DismissBannerScreen();
    static void LeaveApplicationFromBanner();
    // A new record file (VendorRecordFile); none, the default, writes no file.
    static void SetRecordFile(std::optional<std::filesystem::path> file);

    // What was asked: the latest calls (RecentRecords) named `call`, oldest first, each as the JSON
    // line of the record file ({"call": name, arguments...}).
    [[nodiscard]] static std::vector<nlohmann::json> Calls(std::string_view call);
    [[nodiscard]] static bool IsInitialised() noexcept;
    [[nodiscard]] static bool IsBannerVisible() noexcept;
};

}  // namespace vendors::mediation
