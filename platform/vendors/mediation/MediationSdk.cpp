/*
 * Plays the mediation SDK: calls are logged, and initialisation, loads and shows answer through
 * events a scripted number of frames later. One Record holds all state. Interstitials and rewarded
 * videos share Load and Show, while banners have their own load path. Initialisation must complete
 * before a load can succeed; a full-screen load then stores an ad, and Show takes it out and marks
 * the format as showing until the close or failure. A request copies its script on entry, so later
 * scripts leave it alone.
 */
#include "platform/vendors/mediation/MediationSdk.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/vendors/CallLog.h"
#include "platform/vendors/FrameDelay.h"
#include "platform/vendors/StandInRecord.h"

namespace vendors::mediation {
namespace {

constexpr std::string_view OWNER = "MediationSdk";

// State of one full-screen ad kind. Load does not look at `showing`, so the next ad may be loaded
// while the current one is on screen. The ad unit is a view and the text behind it must outlive
// this object.
struct FullScreenFormat {
    explicit FullScreenFormat(std::string_view unit) : adUnit(unit) {}

    std::string_view adUnit;
    FullScreenScript script;
    bool loading = false;
    // Filled when a load is answered and emptied as soon as a show is accepted, before the ad
    // opens.
    std::optional<AdInfo> loaded;
    bool showing = false;
    FullScreenCallbacks callbacks;
};

// Unlike full-screen ads, banners have no loading flag: each load gets its own answer, and a later
// ad replaces the earlier one.
struct BannerFormat {
    BannerScript script;
    std::optional<AdInfo> loaded;
    // Destroying the banner does not reset this, so after HideBanner a newly loaded banner stays
    // invisible until DisplayBanner.
    bool hidden = false;
    // Counts destructions, so a load answered after one is dropped.
    int generation = 0;
    BannerCallbacks callbacks;
};

struct Record {
    bool initialising = false;
    bool initialised = false;
    // When false, Init stays in the initialising state and a further Init is ignored.
    bool initCompletes = true;
    int initDelayFrames = MediationSdk::DEFAULT_INIT_DELAY_FRAMES;
    std::vector<std::string> adUnits;
    std::string serverSegment;
    // Shared by all formats, so auction ids do not repeat between an interstitial and a banner.
    int auctionCount = 0;
    double lifetimeRevenue = 0.0;
    FullScreenFormat interstitial{MediationSdk::INTERSTITIAL};
    FullScreenFormat rewardedVideo{MediationSdk::REWARDED_VIDEO};
    BannerFormat banner;
    ZRCore::Event<> initializationCompleted;
    ZRCore::Event<const std::string&> segmentReceived;
    ZRCore::Event<const ImpressionData&> impressionDataReady;
    CallLog calls;
};

StandInRecord<Record>& TheStandIn() {
    static StandInRecord<Record> s_standIn;
    return s_standIn;
}

Record& TheRecord() { return TheStandIn().Get(); }

void Remember(nlohmann::json call) { TheRecord().calls.Add(std::move(call)); }

// One impossible delay rejects the whole script, and the checks stop at the first one found.
[[nodiscard]] bool IsPossibleScript(const FullScreenScript& script) {
    return FrameDelay::IsPossibleDelay(OWNER, "a load delay", script.loadDelayFrames) &&
           FrameDelay::IsPossibleDelay(OWNER, "a show delay", script.showDelayFrames) &&
           FrameDelay::IsPossibleDelay(OWNER, "a close delay", script.closeDelayFrames) &&
           FrameDelay::IsPossibleDelay(OWNER, "a reward gap", script.rewardGapFrames);
}

// Why a load of this ad unit cannot be asked now, if it cannot.
[[nodiscard]] std::optional<MediationError> LoadRefusal(std::string_view adUnit) {
    const Record& record = TheRecord();
    // Tested first because the ad unit list stays empty until initialisation completes; otherwise
    // an early load would report the wrong cause.
    if (!record.initialised) return MediationError{MediationError::NOT_INITIALISED, "The SDK is not initialised"};
    if (std::find(record.adUnits.begin(), record.adUnits.end(), adUnit) == record.adUnits.end())
        return MediationError{MediationError::AD_UNIT_NOT_INITIALISED,
                              fmt::format("The ad unit {} was not initialised", adUnit)};
    return std::nullopt;
}

// Why a load answered now finds no ad, if it finds none.
[[nodiscard]] std::optional<MediationError> LoadFailure(const LoadScript& script) {
    // Evaluated when the answer is due, so a connection lost after the request still fails the
    // load, and being offline overrides the script.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        return MediationError{MediationError::NO_INTERNET, "No internet connection"};
    return script.loadError;
}

[[nodiscard]] AdInfo NewAd(std::string_view adUnit, const LoadScript& script) {
    Record& record = TheRecord();
    const int auction = ++record.auctionCount;
    AdInfo info;
    info.auctionId = fmt::format("auction-{}", auction);
    info.adUnit = adUnit;
    info.country = "US";
    info.ab = "A";
    info.segmentName = record.serverSegment;
    info.adNetwork = script.adNetwork;
    info.instanceName = fmt::format("{} {}", script.adNetwork, adUnit);
    info.instanceId = std::to_string(auction);
    info.revenue = script.revenue;
    info.precision = "exact";
    // The total before this ad is paid. With 0.02 earned so far and an ad worth 0.01, the ad
    // carries 0.02 and its impression data 0.03.
    info.lifetimeRevenue = record.lifetimeRevenue;
    return info;
}

// The ad pays its impression: the run's lifetime revenue grows by it.
void PayImpression(AdInfo info, const std::string& placement) {
    Record& record = TheRecord();
    // An ad without revenue adds nothing, yet its impression is still reported.
    record.lifetimeRevenue += info.revenue.value_or(0.0);
    // Has to precede ToAllData so that the JSON text holds the new total. `info` is a copy, so the
    // ad given to the other callbacks keeps the old one.
    info.lifetimeRevenue = record.lifetimeRevenue;
    record.impressionDataReady.Invoke(
        ImpressionData{info.adUnit, info.adNetwork, info.instanceName, placement, info.revenue, info.ToAllData()});
}

void Load(FullScreenFormat& format, std::string_view call) {
    // Logged before the checks, so refused loads appear among the calls as well.
    Remember({{"call", call}});
    const FullScreenScript script = format.script;
    if (const std::optional<MediationError> refusal = LoadRefusal(format.adUnit)) {
        // Even a refusal arrives by callback after the load delay, never from inside the load
        // call.
        FrameDelay::Post(script.loadDelayFrames,
                         [&format, error = *refusal] { format.callbacks.loadFailed.Invoke(error); });
        return;
    }
    // The load under way answers for this call too, so two quick loads give one callback.
    if (format.loading) return;
    // An ad that still waits to be shown is announced again without a new auction.
    if (format.loaded) {
        FrameDelay::Post(script.loadDelayFrames, [&format] {
            // A show may take the ad during the delay; then this load ends without a callback.
            if (format.loaded) format.callbacks.ready.Invoke(*format.loaded);
        });
        return;
    }
    format.loading = true;
    FrameDelay::Post(script.loadDelayFrames, [&format, script] {
        // Cleared before the callbacks, because a loadFailed handler that loads again would
        // otherwise be turned away by the loading check.
        format.loading = false;
        if (const std::optional<MediationError> failure = LoadFailure(script)) {
            format.callbacks.loadFailed.Invoke(*failure);
            return;
        }
        // Stored before the callback, so the format already counts as ready when the handler runs.
        format.loaded = NewAd(format.adUnit, script);
        format.callbacks.ready.Invoke(*format.loaded);
    });
}

// Schedules the closing callbacks of a show that opened `openDelay` frames from now.
void ScheduleClose(FullScreenFormat& format, const FullScreenScript& script, int openDelay, const AdInfo& ad,
                   const std::string& placement) {
    const auto close = [&format, ad] {
        // Cleared first so that a closed handler can show the next ad without getting
        // SHOW_IN_PROGRESS.
        format.showing = false;
        format.callbacks.closed.Invoke(ad);
    };
    const auto reward = [&format, ad, placement] { format.callbacks.rewarded.Invoke(placement, ad); };
    // Both delays count from the show request. An open delay of 1, a close delay of 3 and a gap of
    // 2 give 4 for the first callback and 6 for the second.
    const int first = openDelay + script.closeDelayFrames;
    const int second = first + script.rewardGapFrames;
    const bool rewards = format.adUnit == MediationSdk::REWARDED_VIDEO;
    // Interstitials close without a reward whatever their script says, and the gap then goes
    // unused.
    if (!rewards || script.rewardOrder == RewardOrder::CloseWithoutReward) {
        FrameDelay::Post(first, close);
    } else if (script.rewardOrder == RewardOrder::RewardThenClose) {
        FrameDelay::Post(first, reward);
        FrameDelay::Post(second, close);
    } else {
        FrameDelay::Post(first, close);
        FrameDelay::Post(second, reward);
    }
}

void Show(FullScreenFormat& format, std::string_view call, const std::string& placement) {
    Remember({{"call", call}, {"placement", placement}});
    const FullScreenScript script = format.script;
    std::optional<MediationError> refusal;
    // Tested before the missing ad, because an accepted show has already emptied `loaded` and
    // would otherwise be reported as NO_AD_TO_SHOW.
    if (format.showing)
        refusal = MediationError{MediationError::SHOW_IN_PROGRESS, "An ad is already showing"};
    else if (!format.loaded)
        refusal = MediationError{MediationError::NO_AD_TO_SHOW, "No ad is loaded"};
    if (refusal) {
        FrameDelay::Post(script.showDelayFrames,
                         [&format, error = *refusal] { format.callbacks.showFailed.Invoke(error, AdInfo{}); });
        return;
    }
    // Taking the ad out at the request makes the format unready at once and lets a new load start.
    // The ad is spent even if the show then fails.
    const AdInfo ad = *std::exchange(format.loaded, std::nullopt);
    // Set at the request and not at the open, so a second show during the delay is refused.
    format.showing = true;
    if (script.showError) {
        FrameDelay::Post(script.showDelayFrames, [&format, error = *script.showError, ad] {
            format.showing = false;
            format.callbacks.showFailed.Invoke(error, ad);
        });
        return;
    }
    FrameDelay::Post(script.showDelayFrames, [&format, script, ad, placement] {
        // Handlers hear the open, then the success, then the paid impression and last the click.
        format.callbacks.opened.Invoke(ad);
        format.callbacks.showSucceeded.Invoke(ad);
        if (script.reportsImpression) PayImpression(ad, placement);
        if (script.playerClicks) format.callbacks.clicked.Invoke(placement, ad);
    });
    ScheduleClose(format, script, script.showDelayFrames, ad, placement);
}

// Passes a banner event on at once, without a frame delay, and needs a loaded ad to pass along.
void Tap(std::string_view call, ZRCore::Event<const AdInfo&>& callback) {
    const BannerFormat& banner = TheRecord().banner;
    if (!banner.loaded) {
        engine::Debug::LogWarning(fmt::format("{}: {} without a banner is ignored.", OWNER, call));
        return;
    }
    callback.Invoke(*banner.loaded);
}

}  // namespace

void MediationSdk::SetUserId(const std::string& userId) { Remember({{"call", "SetUserId"}, {"userId", userId}}); }

void MediationSdk::ShouldTrackNetworkState(bool track) {
    Remember({{"call", "ShouldTrackNetworkState"}, {"track", track}});
}

// Logged without further effect: a rewarded video loads when LoadRewardedVideo asks for it,
// whatever is set here.
void MediationSdk::SetManualLoadRewardedVideo(bool manual) {
    Remember({{"call", "SetManualLoadRewardedVideo"}, {"manual", manual}});
}

void MediationSdk::SetConsent(bool consent) { Remember({{"call", "SetConsent"}, {"consent", consent}}); }

void MediationSdk::Init(std::optional<std::string> appKey, const std::vector<std::string>& adUnits) {
    Remember({{"call", "Init"},
              {"appKey", appKey ? nlohmann::json(*appKey) : nlohmann::json(nullptr)},
              {"adUnits", adUnits}});
    Record& record = TheRecord();
    // The first initialisation wins, whether it is finished or still waiting; the ad units of a
    // second call are not added.
    if (record.initialising || record.initialised) {
        engine::Debug::LogWarning(fmt::format("{}: a second initialisation is ignored.", OWNER));
        return;
    }
    record.initialising = true;
    if (!record.initCompletes) return;
    // The ad units are captured by value because the caller's list may be gone when the delay
    // ends.
    FrameDelay::Post(record.initDelayFrames, [adUnits] {
        Record& done = TheRecord();
        done.initialising = false;
        done.initialised = true;
        // The flags and ad units are in place before the event, so a handler may load an ad
        // straight away.
        done.adUnits = adUnits;
        done.initializationCompleted.Invoke();
        // Read at completion, so a segment set after Init but before this frame still counts; an
        // empty name raises no event.
        if (!done.serverSegment.empty()) done.segmentReceived.Invoke(done.serverSegment);
    });
}

// The customs are logged and do not choose the segment named in ads, which comes from
// SetServerSegment.
void MediationSdk::SetSegment(const Segment& segment) {
    Remember({{"call", "SetSegment"}, {"customs", segment.customs}});
}

void MediationSdk::OnApplicationPause(bool paused) { Remember({{"call", "OnApplicationPause"}, {"paused", paused}}); }

void MediationSdk::SetNetworkData(const std::string& networkKey, const std::string& networkData) {
    Remember({{"call", "SetNetworkData"}, {"networkKey", networkKey}, {"networkData", networkData}});
}

void MediationSdk::LoadInterstitial() { Load(TheRecord().interstitial, "LoadInterstitial"); }

bool MediationSdk::IsInterstitialReady() { return TheRecord().interstitial.loaded.has_value(); }

void MediationSdk::ShowInterstitial(const std::string& placement) {
    Show(TheRecord().interstitial, "ShowInterstitial", placement);
}

void MediationSdk::LoadRewardedVideo() { Load(TheRecord().rewardedVideo, "LoadRewardedVideo"); }

bool MediationSdk::IsRewardedVideoAvailable() { return TheRecord().rewardedVideo.loaded.has_value(); }

void MediationSdk::ShowRewardedVideo(const std::string& placement) {
    Show(TheRecord().rewardedVideo, "ShowRewardedVideo", placement);
}

void MediationSdk::LoadBanner(BannerSize size, BannerPosition position) {
    Remember({{"call", "LoadBanner"},
              {"width", size.width},
              {"height", size.height},
              {"position", position == BannerPosition::Top ? "top" : "bottom"}});
    BannerFormat& banner = TheRecord().banner;
    const BannerScript script = banner.script;
    if (const std::optional<MediationError> refusal = LoadRefusal(BANNER)) {
        FrameDelay::Post(script.loadDelayFrames,
                         [error = *refusal] { TheRecord().banner.callbacks.loadFailed.Invoke(error); });
        return;
    }
    // The answer remembers the generation of its request. If DestroyBanner raises it from 0 to 1
    // meanwhile, the answer is dropped without a callback.
    FrameDelay::Post(script.loadDelayFrames, [script, generation = banner.generation] {
        BannerFormat& answered = TheRecord().banner;
        if (generation != answered.generation) return;
        if (const std::optional<MediationError> failure = LoadFailure(script)) {
            answered.callbacks.loadFailed.Invoke(*failure);
            return;
        }
        answered.loaded = NewAd(BANNER, script);
        // A copy, so that a loaded handler may destroy the banner while the ad is still needed
        // below.
        const AdInfo ad = *answered.loaded;
        answered.callbacks.loaded.Invoke(ad);
        // A banner has no show step, so its impression is paid with the load and names no
        // placement.
        if (script.reportsImpression) PayImpression(ad, "");
    });
}

void MediationSdk::DisplayBanner() {
    Remember({{"call", "DisplayBanner"}});
    TheRecord().banner.hidden = false;
}

// The loaded ad is kept, so DisplayBanner brings it back without a new load.
void MediationSdk::HideBanner() {
    Remember({{"call", "HideBanner"}});
    TheRecord().banner.hidden = true;
}

void MediationSdk::DestroyBanner() {
    Remember({{"call", "DestroyBanner"}});
    BannerFormat& banner = TheRecord().banner;
    banner.loaded.reset();
    // Makes banner loads accepted earlier and still waiting stale.
    ++banner.generation;
}

ZRCore::Event<>& MediationSdk::InitializationCompleted() { return TheRecord().initializationCompleted; }

ZRCore::Event<const std::string&>& MediationSdk::SegmentReceived() { return TheRecord().segmentReceived; }

ZRCore::Event<const ImpressionData&>& MediationSdk::ImpressionDataReady() { return TheRecord().impressionDataReady; }

FullScreenCallbacks& MediationSdk::Interstitial() { return TheRecord().interstitial.callbacks; }

FullScreenCallbacks& MediationSdk::RewardedVideo() { return TheRecord().rewardedVideo.callbacks; }

BannerCallbacks& MediationSdk::Banner() { return TheRecord().banner.callbacks; }

// A rejected script leaves the former one in force.
void MediationSdk::SetInterstitialScript(const FullScreenScript& script) {
    if (IsPossibleScript(script)) TheRecord().interstitial.script = script;
}

void MediationSdk::SetRewardedVideoScript(const FullScreenScript& script) {
    if (IsPossibleScript(script)) TheRecord().rewardedVideo.script = script;
}

void MediationSdk::SetBannerScript(const BannerScript& script) {
    if (FrameDelay::IsPossibleDelay(OWNER, "a load delay", script.loadDelayFrames)) TheRecord().banner.script = script;
}

// Init reads the delay when called, so a change afterwards does not move a completion already
// posted.
void MediationSdk::SetInitDelayFrames(int frames) {
    if (FrameDelay::IsPossibleDelay(OWNER, "an init delay", frames)) TheRecord().initDelayFrames = frames;
}

void MediationSdk::SetInitCompletes(bool completes) noexcept { TheRecord().initCompletes = completes; }

// Also becomes the segment name of ads created from then on.
void MediationSdk::SetServerSegment(std::string segmentName) { TheRecord().serverSegment = std::move(segmentName); }

void MediationSdk::ClickBanner() { Tap("ClickBanner", TheRecord().banner.callbacks.clicked); }

void MediationSdk::PresentBannerScreen() { Tap("PresentBannerScreen", TheRecord().banner.callbacks.screenPresented); }

void MediationSdk::DismissBannerScreen() { Tap("DismissBannerScreen", TheRecord().banner.callbacks.screenDismissed); }

void MediationSdk::LeaveApplicationFromBanner() {
    Tap("LeaveApplicationFromBanner", TheRecord().banner.callbacks.leftApplication);
}

void MediationSdk::SetRecordFile(std::optional<std::filesystem::path> file) {
    TheRecord().calls.SetRecordFile(std::move(file));
}

std::vector<nlohmann::json> MediationSdk::Calls(std::string_view call) { return TheRecord().calls.Named(call); }

bool MediationSdk::IsInitialised() noexcept { return TheRecord().initialised; }

// Needs both a loaded ad and no hide in force; a destroyed banner is therefore not visible, even
// after DisplayBanner.
bool MediationSdk::IsBannerVisible() noexcept {
    const BannerFormat& banner = TheRecord().banner;
    return banner.loaded.has_value() && !banner.hidden;
}


void MediationSdk::HostReset() { TheStandIn().StartAnew(); }

}  // namespace vendors::mediation
