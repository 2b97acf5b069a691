/*
 * Sets advertising up in two stages. Initialise creates the ad systems and subscribes to two
 * events; InitialiseAdSystems, run by the loading event, turns each system's waterfall names into
 * provider objects and hands them over. The providers chosen there gather in m_providersToUse, the
 * list that the consent, pause, enable, disable and per-frame calls walk. A request for one ad
 * format goes to that format's system, and until Initialise has created it the answer is false,
 * zero or no action.
 */
#include "sdk/ads/AdsManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <typeinfo>
#include <utility>

#include "platform/engine/Time.h"
#include "platform/engine/TypeName.h"
#include "sdk/analytics/Events/ActiveMediatorsSchema.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/services/GDPR/GDPREvents.h"

namespace ZRAds::Ads {

namespace {

using ZRCore::Debugging::Debugger;

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::ADS); }

[[nodiscard]] std::string TrueFalse(bool value) { return value ? "True" : "False"; }

// Puts a comma before a name once the result holds text: "A" and "B" give "A,B", and an empty list
// gives an empty string.
[[nodiscard]] std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
    return joined;
}

}  // namespace

void AdsManager::Initialise(Interface::AdsInterface* adsInterface) {
    m_adsInterface = adsInterface;
    Log("CreateAdSystems()");
    m_providerChecker = std::make_unique<AdsProviderChecker>();
    m_intsSystem = std::make_unique<AdSystemInterstitials>();
    m_rvsSystem = std::make_unique<AdSystemRewardVideos>();
    m_bannersSystem = std::make_unique<AdSystemBanners>();
    m_nativeSystem = std::make_unique<AdSystemNative>();
    // Borrows raw pointers from the unique_ptr members, so it must be filled after they are and
    // holds only while they keep these objects. Its order is the order of initialisation, which
    // decides the system that first sets up a shared provider.
    m_adSystems = {m_intsSystem.get(), m_rvsSystem.get(), m_bannersSystem.get(), m_nativeSystem.get()};
    // The handler uses m_providerChecker and m_adSystems, so both are filled before it is
    // subscribed.
    m_loadingCompleted = ZRCore::Loading::LoadingManager::OnLoadingCompleted().Subscribe([this] { InitialiseAdSystems(); });
    m_canTrack = ZRGDPR::GDPR::GDPREvents::GDPRCanTrackEvent().Subscribe([this](bool canTrack) { SetConsent(canTrack); });
}

void AdsManager::InitialiseAdSystems() {
    Log("InitialiseAdSystems()");
    for (AdSystemBase* system : m_adSystems) system->Initialise(GetAdSystemProviders(*system), m_adsInterface.Get());
    // Reads m_providersToUse, which the loop above fills through GetAdSystemProviders, so it must
    // follow the whole loop.
    SendActiveMediators();
    // Dropping the subscription keeps this a one-time step; another run would hand the systems
    // their providers again and send a second report.
    m_loadingCompleted.Reset();
}

std::vector<AdsProviderBase*> AdsManager::GetAdSystemProviders(const AdSystemBase& system) {
    const std::optional<std::vector<std::string>> names = system.GetProvidersWaterfall();
    // A missing waterfall and an empty one are treated alike: the system is still initialised, but
    // with no providers.
    if (!names || names->empty()) return {};
    Log(system.SystemName() + " System checking ad placement providers to use from waterfall: " + Joined(*names));
    std::vector<AdsProviderBase*> providers = m_providerChecker->GetAvailableProviders(*names);
    // Comes before the return so that a provider new to m_providersToUse has had its Init call
    // before the system's own Initialise receives it.
    SetAvailableProviders(system, providers);
    return providers;
}

void AdsManager::SetAvailableProviders(const AdSystemBase& system, const std::vector<AdsProviderBase*>& providers) {
    for (AdsProviderBase* provider : providers) {
        // Matches by name, so a provider shared by two formats is set up once. If interstitials
        // and rewarded videos both list it, interstitials come first in m_adSystems and add it;
        // rewarded videos then find it and only log.
        const bool inUse = std::ranges::any_of(m_providersToUse, [provider](const AdsProviderBase* used) {
            return AdsProviderBase::DoProvidersNamesMatch(used, provider);
        });
        if (!inUse) {
            m_providersToUse.push_back(provider);
            provider->Init(gameObject());
        }
        Log(system.SystemName() + " System set provider as: " + provider->GetProviderName());
    }
}

// Every provider class of the program, in use or not, over fresh instances that are never
// initialised.
void AdsManager::SendActiveMediators() const {
    ZRCore::Utils::JsonObject table;
    for (const std::unique_ptr<AdsProviderBase>& provider : AdsProviderBase::GetAllProjectProviders()) {
        // The instances looped over are not the objects in m_providersToUse, so use is decided by
        // name and not by address. With A and B in the program and only B in use, the table holds
        // 0 for A and 1 for B.
        const bool inUse = std::ranges::any_of(m_providersToUse, [&](const AdsProviderBase* used) {
            return used->GetProviderName() == provider->GetProviderName();
        });
        table.Set(provider->GetProviderName(), inUse ? 1 : 0);
    }
    // When encoding gives no value, the event carries an empty object instead of being dropped.
    const std::string json =
        ZRCore::Utils::JsonSerializer::JsonEncode(ZRCore::Utils::JsonValue(std::move(table))).value_or("{}");
    if (ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics())
        analytics->AddEvent(std::make_unique<ZRAnalytics::Analytics::ActiveMediatorsSchema>(json));
}

void AdsManager::CoreInitialisationCompleted() {
    // Reaches the systems and not the providers, so it does not depend on providers having been
    // chosen.
    for (AdSystemBase* system : m_adSystems) system->CoreInitialisationCompleted();
}

void AdsManager::DoOnApplicationPause(bool isPaused) {
    ForEachProviderInUse([isPaused](AdsProviderBase& provider) { provider.OnApplicationPause(isPaused); });
}

void AdsManager::SetConsent(bool canTrack) {
    Log("SetConsent() canTrack: " + TrueFalse(canTrack));
    for (AdsProviderBase* provider : m_providersToUse) {
        // One provider's failure must not keep consent from the others.
        try {
            provider->SetConsent(canTrack);
        } catch (const std::exception&) {
            // typeid on the dereferenced pointer gives the concrete class, because AdsProviderBase
            // has virtual methods, so the log names the provider that failed.
            Debugger::Error("Failed to set consent for provider " + engine::FullTypeName(typeid(*provider)));
        }
    }
}

void AdsManager::SetAdsEnabled(bool enabled) {
    Log("SetAdsEnabled() enabled: " + TrueFalse(enabled));
    for (AdSystemBase* system : m_adSystems) system->SetAdsEnabled(enabled);
}

bool AdsManager::CanShowInterstitial(const std::string& location, bool skipCoolDown) {
    return m_intsSystem && m_intsSystem->CanShowInterstitial(location, skipCoolDown);
}

void AdsManager::TryToShowInterstitial(const std::string& location, std::function<void()> onFinish,
                                       bool skipCoolDown) {
    if (m_intsSystem) m_intsSystem->TryToShowInterstitial(location, std::move(onFinish), skipCoolDown);
}

void AdsManager::ShowRewardAdAd(const std::string& location, std::function<void(VideoResult)> onFinish) {
    // Without a system onFinish is dropped uncalled, so a caller must not wait for a result before
    // Initialise has run.
    if (m_rvsSystem) m_rvsSystem->ShowRewardAd(location, std::move(onFinish));
}

void AdsManager::EnableBannerAds(bool enabled) {
    if (m_bannersSystem) m_bannersSystem->EnableBannerAds(enabled);
}

bool AdsManager::GetBannerAdsEnabled() const { return m_bannersSystem && m_bannersSystem->BannersEnabled(); }

float AdsManager::GetBannersHeight() const { return m_bannersSystem ? m_bannersSystem->GetBannerHeight() : 0.0f; }

void AdsManager::SetBannerSizeToRegular() { SetBannerSize(AdSystemBanners::BannerSize::REGULAR); }

void AdsManager::SetBannerSizeToRectangular() { SetBannerSize(AdSystemBanners::BannerSize::RECTANGULAR); }

void AdsManager::SetBannerSize(AdSystemBanners::BannerSize size) {
    if (m_bannersSystem) m_bannersSystem->SetBannerSize(size);
}

void AdsManager::SetBannerPosition(AdSystemBanners::BannerPosition position) {
    if (m_bannersSystem) m_bannersSystem->SetBannerPosition(position);
}

void AdsManager::SetBannerBackgroundColor(const engine::Color& color) {
    if (m_bannersSystem) m_bannersSystem->SetBannerBackgroundColor(color);
}

void AdsManager::OnEnable() {
    ForEachProviderInUse([](AdsProviderBase& provider) { provider.OnEnable(); });
}

void AdsManager::OnDisable() {
    ForEachProviderInUse([](AdsProviderBase& provider) { provider.OnDisable(); });
}

void AdsManager::Update() {
    // Read once so that the providers share the same step within a frame. Unscaled time goes on
    // while the game's time scale is 0.
    const float deltaTime = engine::Time::unscaledDeltaTime();
    ForEachProviderInUse([deltaTime](AdsProviderBase& provider) { provider.Update(deltaTime); });
}

void AdsManager::ForEachProviderInUse(const std::function<void(AdsProviderBase&)>& action) const {
    // Walks the live vector, so an action must not lead to SetAvailableProviders: its push_back
    // may reallocate the vector and invalidate this loop.
    for (AdsProviderBase* provider : m_providersToUse) action(*provider);
}

}  // namespace ZRAds::Ads
