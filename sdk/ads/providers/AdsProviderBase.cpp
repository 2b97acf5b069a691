/*
 * Builds the provider instances, compares providers by name, and defines the per-format events
 * together with the members that raise them. One macro produces both halves of an event: a static
 * accessor that owns the event object and a const member that invokes it. Because the accessors
 * are static, an event belongs to the whole program and not to one provider, so a subscriber hears
 * whichever provider raises it, and the call carries no sender. A new event needs a line in the
 * macro list and both declarations in the header, with matching parameter types.
 */
#include "sdk/ads/providers/AdsProviderBase.h"

#include "sdk/ads/providers/AdsProviderRegistry.h"

namespace ZRAds::Ads {

// The caller owns the result. State set on these instances, such as the deal flags, is not seen by
// instances from another call.
std::vector<std::unique_ptr<AdsProviderBase>> AdsProviderBase::GetAllProjectProviders() {
    return AdsProviderRegistry::CreateAll();
}

bool AdsProviderBase::DoProvidersNamesMatch(const AdsProviderBase* firstProvider,
                                            const AdsProviderBase* secondProvider) {
    // If either pointer is null, the pointers themselves are compared: two nulls match, one null
    // does not, and no name is read through a null pointer.
    if (!firstProvider || !secondProvider) return firstProvider == secondProvider;
    // Compares text and not identity, so two separate instances that report the same name match.
    return firstProvider->GetProviderName() == secondProvider->GetProviderName();
}

// Each event is a function-local static, so that it exists before any subscriber, whatever the order
// in which static objects start; its raiser invokes it.
#define ZR_PROVIDER_EVENT(Name, Parameters, Arguments, ...)         \
    ZRCore::Event<__VA_ARGS__>& AdsProviderBase::Name##Event() {    \
        static ZRCore::Event<__VA_ARGS__> s_event;                  \
        return s_event;                                             \
    }                                                               \
    void AdsProviderBase::Name Parameters const { Name##Event().Invoke Arguments; }

// clang-format off
ZR_PROVIDER_EVENT(OnInterstitialAdReady, (), ())
ZR_PROVIDER_EVENT(OnInterstitialAdLoad, (), ())
ZR_PROVIDER_EVENT(OnInterstitialAdLoadFailed, (const std::string& error), (error), const std::string&)
ZR_PROVIDER_EVENT(OnInterstitialAdShowSucceeded, (), ())
ZR_PROVIDER_EVENT(OnInterstitialAdShowFailed, (const std::string& error), (error), const std::string&)
ZR_PROVIDER_EVENT(OnInterstitialAdClicked, (const std::string& location), (location), const std::string&)
ZR_PROVIDER_EVENT(OnInterstitialAdStarted, (const CoreAdImpressionData& impressionData), (impressionData), const CoreAdImpressionData&)
ZR_PROVIDER_EVENT(OnInterstitialAdFinished, (const std::optional<std::string>& adUnit), (adUnit), const std::optional<std::string>&)
ZR_PROVIDER_EVENT(OnBannerAdLoaded, (), ())
ZR_PROVIDER_EVENT(OnBannerAdLoadFailed, (const std::string& error), (error), const std::string&)
ZR_PROVIDER_EVENT(OnBannerAdClicked, (), ())
ZR_PROVIDER_EVENT(OnBannerAdScreenPresented, (), ())
ZR_PROVIDER_EVENT(OnBannerAdScreenDismissed, (), ())
ZR_PROVIDER_EVENT(OnBannerAdLeftApplication, (), ())
ZR_PROVIDER_EVENT(OnRewardedAdLoad, (), ())
ZR_PROVIDER_EVENT(OnRewardedVideoAdLoaded, (), ())
ZR_PROVIDER_EVENT(OnRewardedVideoAdStarted, (const CoreAdImpressionData& impressionData), (impressionData), const CoreAdImpressionData&)
ZR_PROVIDER_EVENT(OnRewardedVideoAdRewarded, (), ())
ZR_PROVIDER_EVENT(OnRewardedVideoAdShowFailed, (int errorCode, const std::string& error), (errorCode, error), int, const std::string&)
ZR_PROVIDER_EVENT(OnRewardedVideoAdClicked, (const std::string& location), (location), const std::string&)
ZR_PROVIDER_EVENT(OnRewardedVideoAdSkipped, (), ())
ZR_PROVIDER_EVENT(OnNativeAdLoaded, (), ())
ZR_PROVIDER_EVENT(OnNativeAdLoadFailed, (const std::string& error), (error), const std::string&)
ZR_PROVIDER_EVENT(OnNativeAdShowSucceeded, (), ())
ZR_PROVIDER_EVENT(OnNativeAdClicked, (), ())
ZR_PROVIDER_EVENT(OnNativeAdStarted, (), ())
ZR_PROVIDER_EVENT(OnNativeAdFinished, (const std::optional<std::string>& adUnit), (adUnit), const std::optional<std::string>&)
// clang-format on

#undef ZR_PROVIDER_EVENT

}  // namespace ZRAds::Ads
