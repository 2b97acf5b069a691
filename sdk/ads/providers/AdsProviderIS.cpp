/*
 * Runs ads through the mediation SDK, which starts in two stages. Init subscribes to the SDK's
 * callbacks, passes on a known consent answer, sets up header bidding and starts the SDK;
 * OnSDKInitialised then creates the format providers. Until that report the format members are
 * null, so the methods that use them first test for null and then report not ready, do nothing or
 * return no record. The pending ad wrappers inside the format providers are the shared state from
 * which impression records are made. The player segment is sent at start, on resume and after an
 * interstitial closes.
 */
#include "sdk/ads/providers/AdsProviderIS.h"

#include <cmath>
#include <memory>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Screen.h"
#include "platform/engine/TypeName.h"
#include "platform/vendors/attribution/AttributionSdk.h"
#include "platform/vendors/headerbidding/HeaderBiddingSdk.h"
#include "platform/vendors/mediation/MediationSdk.h"
#include "sdk/ads/providers/ISBannersProvider.h"
#include "sdk/ads/providers/ISInterstitialsProvider.h"
#include "sdk/ads/providers/ISRewardVideosProvider.h"
#include "sdk/analytics/Events/AdImpressionUnifiedSchema.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GDPRAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"

namespace ZRAds::Ads {

using vendors::headerbidding::HeaderBiddingSdk;
using vendors::mediation::MediationSdk;
using ZRCore::Debugging::Debugger;

namespace {

// The line of the provider's own start-up, without the name prefix.
void LogStartUp(const std::string& text) { Debugger::Log(text, SharedSystems::ADS); }

// A missing settings facade also comes out as null, so callers need only one null check.
[[nodiscard]] std::shared_ptr<ZRGameSettings::GameSettings> CoreSettings() {
    ZRCore::Umbrella::GameSettingsAccess* settings = ZRCore::Umbrella::GameSettings();
    return settings ? settings->GetCoreSettings() : nullptr;
}

// The mediation SDK's application key; absent without settings.
[[nodiscard]] std::optional<std::string> AppKey() {
    const std::shared_ptr<ZRGameSettings::GameSettings> settings = CoreSettings();
    if (!settings) return std::nullopt;
    return std::string(settings->AdSettingsIronSource().AppKeyAndroid());
}

// Null without the core facade; SetSegmentData then sends zeros.
[[nodiscard]] ZRCore::Stats::UseStatsManager* UseStats() {
    ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    return core ? core->GetUseStats() : nullptr;
}

}  // namespace

// Constructor and destructor are defined here because destroying the unique_ptr members needs the
// complete format provider types, which the header only forward-declares.
AdsProviderIS::AdsProviderIS() = default;

AdsProviderIS::~AdsProviderIS() = default;

void AdsProviderIS::Init(engine::GameObject* /*adsManagerObject*/) {
    if (m_initialised) return;
    // Records that Init has run, not that the SDK is ready. Readiness also needs a format
    // provider, which appears only in OnSDKInitialised.
    m_initialised = true;
    LogStartUp("AdsProviderIS Init");
    const std::string userId = vendors::attribution::AttributionSdk::GetDeviceId();
    if (!userId.empty()) {
        LogStartUp("AdsProviderIS - setting user Id: " + userId);
        MediationSdk::SetUserId(userId);
    }
    // Subscribed before MediationSdk::Init is called, since a completion reported during that call
    // would otherwise find no listener and no format provider would be created.
    m_sdkSubscriptions.push_back(MediationSdk::InitializationCompleted().Subscribe([this] { OnSDKInitialised(); }));
    m_sdkSubscriptions.push_back(MediationSdk::SegmentReceived().Subscribe(
        [](const std::string& segment) { Log("Received segment: " + segment); }));
    // Before the interstitial provider's own close handler, which exists only later.
    m_sdkSubscriptions.push_back(
        MediationSdk::Interstitial().closed.Subscribe([this](const vendors::mediation::AdInfo&) { SetSegmentData(); }));
    MediationSdk::ShouldTrackNetworkState(true);
    MediationSdk::SetManualLoadRewardedVideo(true);
    // The false has no effect, because SetConsent reads the stored answer. The call stands before
    // MediationSdk::Init so that a known answer reaches the SDK before it starts.
    SetConsent(false);
    SetUpHeaderBidding();
    // All three formats are requested whatever the deal flags say; the flags decide later which
    // format providers are made. Without settings the key is an empty optional and the call still
    // goes ahead.
    MediationSdk::Init(AppKey(), {std::string(MediationSdk::REWARDED_VIDEO), std::string(MediationSdk::INTERSTITIAL),
                                  std::string(MediationSdk::BANNER)});
    SetSegmentData();
}

bool AdsProviderIS::IsInterstitialReady() const {
    const bool ready = m_interstitialsProvider && m_interstitialsProvider->IsAdReady();
    Log(fmt::format("IsInterstitialReady() initialised: {}, ready: {}", BoolText(m_initialised), BoolText(ready)));
    return m_initialised && ready;
}

void AdsProviderIS::ShowInterstitial(const std::string& location, ShowCalledCallback adShowCalledCallback) {
    Log("ShowInterstitial() location: " + location);
    // This check also guarantees that m_interstitialsProvider is not null in the next call.
    if (!IsInterstitialReady()) return;
    m_interstitialsProvider->ShowAd(location);
    // Tells the caller that a show was requested; no result of ShowAd is examined.
    if (adShowCalledCallback) adShowCalledCallback();
}

bool AdsProviderIS::IsRewardedVideoAvailable(const std::string& /*location*/) const {
    const bool ready = m_rewardVideosProvider && m_rewardVideosProvider->IsAdReady();
    Log(fmt::format("IsRewardedVideoReady() initialised: {}, ready: {}", BoolText(m_initialised), BoolText(ready)));
    return m_initialised && ready;
}

void AdsProviderIS::ShowRewardedVideo(const std::string& location, ShowCalledCallback adShowCalledCallback) {
    Log("ShowRewardedVideo() location: " + location);
    if (!IsRewardedVideoAvailable(location)) return;
    // Runs before ShowAd, the reverse of ShowInterstitial, so whatever the callback changes is
    // already in place when the video is asked to start.
    if (adShowCalledCallback) adShowCalledCallback();
    m_rewardVideosProvider->ShowAd(location);
}

void AdsProviderIS::OnApplicationPause(bool isPaused) {
    MediationSdk::OnApplicationPause(isPaused);
    // Pauses reach the interstitial and rewarded wrappers; the banner wrapper is not told.
    if (m_interstitialsProvider) m_interstitialsProvider->PendingImpressionData().OnApplicationPause(isPaused);
    if (m_rewardVideosProvider) m_rewardVideosProvider->PendingImpressionData().OnApplicationPause(isPaused);
    // The days since install can have moved on while the application was paused, so the segment is
    // refreshed on resume.
    if (!isPaused) SetSegmentData();
}

void AdsProviderIS::LoadBanner() {
    // A request made before the banner provider exists is dropped and not remembered here. The
    // same holds for a position or visibility set that early.
    if (m_initialised && m_bannersProvider) m_bannersProvider->ShowAds();
}

void AdsProviderIS::SetBannerPosition(BannerPosition position) {
    if (m_bannersProvider) m_bannersProvider->SetBannerPosition(position);
}

void AdsProviderIS::DestroyBanner() {
    if (m_initialised && m_bannersProvider) m_bannersProvider->StopAds();
}

void AdsProviderIS::SetConsent(bool /*consented*/) {
    ZRCore::Umbrella::GDPRAccess* gdpr = ZRCore::Umbrella::GDPR();
    const bool answered = gdpr && gdpr->HasAnsweredGDPR();
    const bool consented = gdpr && gdpr->HasGivenConsent();
    Log(fmt::format("Set Consent, answered: {}, consented: {}", BoolText(answered), BoolText(consented)));
    // Without the GDPR facade both values are false. Testing answered keeps that default from
    // reaching the SDK as a refusal.
    if (answered) MediationSdk::SetConsent(consented);
}

void AdsProviderIS::SetBannersVisible(bool visible) {
    if (m_bannersProvider) m_bannersProvider->SetBannersVisible(visible);
}

float AdsProviderIS::GetBannerHeight() const {
    // Scaling by a tenth before the ceiling and by ten after it is what rounds up to tens. At 420
    // dpi: 420 / 160 * 50 = 131.25, a tenth is 13.125, the ceiling is 14, the result 140. At 320
    // dpi the height is exactly 100 and stays 100.
    return std::ceil(engine::Screen::dpi() / STANDARD_DPI * BANNER_HEIGHT_DP * 0.1f) * 10.0f;
}

void AdsProviderIS::ClearInterstitial() {
    if (m_interstitialsProvider) m_interstitialsProvider->ClearCurrentAd();
}

std::optional<CoreMediatorImpressionData> AdsProviderIS::GetCoreInterstitialImpressionData() const {
    // The pointer may be null here; MakeImpressionRecord turns that into no record.
    return MakeImpressionRecord(PendingIntImpressionData(), AdFormat::INTERSTITIAL);
}

std::optional<CoreMediatorImpressionData> AdsProviderIS::GetCoreRewardImpressionData() const {
    return MakeImpressionRecord(PendingRVImpressionData(), AdFormat::REWARD);
}

std::optional<CoreMediatorImpressionData> AdsProviderIS::GetCoreBannerImpressionData() const {
    return MakeImpressionRecord(PendingBannerImpressionData(), AdFormat::BANNER);
}

void AdsProviderIS::SetCompetitorDataInterstitial(const CoreCompetitorImpressionData& competitorData) {
    if (m_interstitialsProvider)
        m_interstitialsProvider->PendingImpressionData().SetCompetitorImpressionData(competitorData);
}

void AdsProviderIS::SetCompetitorDataRewarded(const CoreCompetitorImpressionData& competitorData) {
    if (m_rewardVideosProvider)
        m_rewardVideosProvider->PendingImpressionData().SetCompetitorImpressionData(competitorData);
}

void AdsProviderIS::SetCompetitorDataBanner(const CoreCompetitorImpressionData& competitorData) {
    // The banner provider may have no pending wrapper, as PendingBannerImpressionData shows, so
    // the data goes to the provider itself and not straight into a wrapper.
    if (m_bannersProvider) m_bannersProvider->SetCompetitorData(competitorData);
}

void AdsProviderIS::OnSDKInitialised() {
    LogStartUp("AdsProviderIS Initialised successfully");
    // The SDK reports its initialisation once; a second report must not replace live providers.
    if (m_interstitialsProvider || m_rewardVideosProvider || m_bannersProvider) return;
    // The deal flags are read only here, so a format dealt after its siblings were created gets no
    // provider. If nothing was dealt yet, all three stay null and the guard above would let a
    // later report through.
    if (m_providingInt) m_interstitialsProvider = std::make_unique<ISInterstitialsProvider>(*this);
    if (m_providingRV) m_rewardVideosProvider = std::make_unique<ISRewardVideosProvider>(*this);
    if (m_providingBanner) m_bannersProvider = std::make_unique<ISBannersProvider>(*this);
}

void AdsProviderIS::SetSegmentData() {
    const ZRCore::Stats::UseStatsManager* stats = UseStats();
    // Missing sources count as 0, so the segment cannot tell an unknown value from a real zero.
    // With no stats and no interstitial provider it carries 0, 0 and 0.
    const int cohortedAge = stats ? stats->NumberOfDaysSinceInstall() : 0;
    const int bootsCount = stats ? stats->GetNumberOfBoots() : 0;
    const int impressionsCount = m_interstitialsProvider ? m_interstitialsProvider->ImpressionsPerSession() : 0;
    Log(fmt::format("SetSegmentData cohortedAge: {}, bootsCount: {}, impressionsCount: {}", cohortedAge, bootsCount,
                    impressionsCount));
    MediationSdk::SetSegment({{{"cohortedAge", std::to_string(cohortedAge)},
                               {"bootsCount", std::to_string(bootsCount)},
                               {"impressionsCount", std::to_string(impressionsCount)}}});
}

std::string AdsProviderIS::GetAdFormatStandard(const std::string& adFormat) {
    // Only "rewarded_video" really changes, to "reward". The comparison is case-sensitive, so
    // "Banner" would come back as "Banner".
    if (adFormat == "interstitial") return "interstitial";
    if (adFormat == "rewarded_video") return "reward";
    if (adFormat == "banner") return "banner";
    return adFormat;
}

void AdsProviderIS::CanUseProvider(const std::function<void(bool)>& callback) {
    // Answers before returning, with no condition attached; an empty callback is skipped.
    if (callback) callback(true);
}

// The pointer refers to a wrapper inside the format provider, so use it at once and do not store
// it.
const ISAdInfoWrapper* AdsProviderIS::PendingIntImpressionData() const {
    return m_interstitialsProvider ? &m_interstitialsProvider->PendingImpressionData() : nullptr;
}

const ISAdInfoWrapper* AdsProviderIS::PendingRVImpressionData() const {
    return m_rewardVideosProvider ? &m_rewardVideosProvider->PendingImpressionData() : nullptr;
}

const ISAdInfoWrapper* AdsProviderIS::PendingBannerImpressionData() const {
    // Banners have two ways to be without a wrapper: no banner provider, or a provider with no
    // pending banner. Both must be ruled out before the dereference below.
    if (!m_bannersProvider || !m_bannersProvider->PendingImpressionData()) return nullptr;
    return &*m_bannersProvider->PendingImpressionData();
}

void AdsProviderIS::SendCustomImpressionData(ISAdInfoWrapper& wrapper, const std::string& type,
                                             bool sendInstantly) const {
    using ZRAnalytics::Analytics::AdImpressionUnifiedSchema;
    Log("SendCustomImpressionData() type of T: " + engine::FullTypeName(typeid(AdImpressionUnifiedSchema)));
    // The reference taken below needs an ad to refer to, so an empty wrapper ends the call here.
    if (!wrapper.GetImpressionData()) return;
    const vendors::mediation::AdInfo& info = *wrapper.GetImpressionData();
    const CoreCompetitorImpressionData competitor = wrapper.GetCompetitorImpressionData();
    // The arguments are positional and several neighbours are strings, so a swapped pair would
    // still compile. The SDK's ad unit is used twice: for "rewarded_video" the event gets that
    // text as it is and also "reward".
    auto event = std::make_unique<AdImpressionUnifiedSchema>(
        type, GetProviderName(), info.adUnit, info.instanceName, GetAdFormatStandard(info.adUnit),
        wrapper.AdImpressionLocation(), wrapper.GetRevenue(), competitor.CompetitorBestBid, competitor.CompetitorName,
        wrapper.ReturnAllCompetitorsAuctionResultJson(), info.adNetwork, info.instanceId, wrapper.GetAdUniqueID(),
        std::string(), wrapper.GetLoadDuration(), info.ab, info.segmentName, info.lifetimeRevenue);
    Log("SendCustomImpressionData() adImpressionSchema type: AdImpressionUnifiedSchema");
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    // Without the analytics facade the event is destroyed here, unsent.
    if (!analytics) return;
    // Ownership passes on with the move, so event is null from here and must not be used again.
    analytics->AddEvent(std::unique_ptr<ZRAnalytics::Analytics::ClosedSchema>(std::move(event)));
    if (!sendInstantly) return;
    // The session is flushed before the server queue, so whatever the first flush adds to that
    // queue can leave with the second.
    analytics->FlushSession();
    if (ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core()) core->FlushServerQueueAndCache();
}

std::optional<CoreMediatorImpressionData> AdsProviderIS::MakeImpressionRecord(const ISAdInfoWrapper* wrapper,
                                                                              AdFormat format) {
    // The unchecked dereference below relies on this test: a loaded wrapper must hold impression
    // data.
    if (!wrapper || !wrapper->IsLoaded()) return std::nullopt;
    const vendors::mediation::AdInfo& info = *wrapper->GetImpressionData();
    // The revenue is the ad info's own value, whereas SendCustomImpressionData takes it from the
    // wrapper's GetRevenue. The provider name comes from the constant because this method is
    // static and has no object to ask.
    return CoreMediatorImpressionData(wrapper->GetAdUniqueID(), format, GetAdFormatStandard(info.adUnit), info.adUnit,
                                      info.revenue, wrapper->GetJsonRepresentation(), std::string(PROVIDER_NAME),
                                      info.adNetwork, info.instanceId, info.segmentName);
}

ZRGameSettings::AdsIronsourceAPSPlatform AdsProviderIS::HeaderBiddingKeys() {
    const std::shared_ptr<ZRGameSettings::GameSettings> settings = CoreSettings();
    return settings ? settings->AdSettingsIronSource().APS().Android() : ZRGameSettings::AdsIronsourceAPSPlatform();
}

void AdsProviderIS::Log(std::string_view text) {
    Debugger::Log(fmt::format("{} - {}", PROVIDER_NAME, text), SharedSystems::ADS);
}

std::string AdsProviderIS::RevenueText(std::optional<double> revenue) {
    // An absent revenue gives empty text and not a zero, which keeps "unknown" apart from "paid
    // nothing"; 0.25 gives "0.25".
    return revenue ? fmt::format("{}", *revenue) : std::string();
}

void AdsProviderIS::SetUpHeaderBidding() const {
    // Init calls this before MediationSdk::Init, so header bidding is configured before the
    // mediation SDK is asked to start.
    const std::string appKey(HeaderBiddingKeys().AppKey());
    // No key: header bidding stays off for the whole run.
    if (appKey.empty()) return;
    HeaderBiddingSdk::Initialise(appKey);
    HeaderBiddingSdk::EnableLogging(true);
    HeaderBiddingSdk::UseGeoLocation(true);
    (void)HeaderBiddingSdk::IsLocationEnabled();
    // The Custom policy goes with the explicit list of MRAID versions set below; change the two
    // together.
    HeaderBiddingSdk::SetMraidPolicy(vendors::headerbidding::MraidPolicy::Custom);
    HeaderBiddingSdk::SetAdNetworkInfo(vendors::headerbidding::AdNetwork::Mediation);
    HeaderBiddingSdk::SetMraidSupportedVersions({"1.0", "2.0", "3.0"});
}

}  // namespace ZRAds::Ads
