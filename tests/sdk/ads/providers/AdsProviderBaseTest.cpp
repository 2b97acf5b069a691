/*
 * Checks what a provider gets from its base class: default answers, the flags for dealt formats,
 * matching by name, discovery through the registry and the static events. Providers that record
 * their calls stand in for real ones. Registration lasts as long as the process, so the discovery
 * tests leave the shared process before they touch the registry. The events are static too, so a
 * handler hears whichever provider raises them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/ads/providers/AdsProviderBase.h"
#include "sdk/ads/providers/AdsProviderRegistry.h"
#include "tests/sdk/ads/RecordingAdsProvider.h"
#include "tests/support/ProcessOfItsOwn.h"

namespace {

using ZRAds::Ads::AdsProviderBase;
using ZRAds::Ads::AdsProviderRegistry;
using zrtest::ProviderA;
using zrtest::ProviderB;

// An abstract intermediate class between the base and a concrete provider.
struct AbstractProvider : zrtest::RecordingAdsProvider {
    using RecordingAdsProvider::RecordingAdsProvider;
    // Declaring the function pure again makes this class abstract, whatever its base implements,
    // so no instance of it can be made.
    void SetBannersVisible(bool) override = 0;
};
// Overriding the one pure function makes the class concrete again. The default constructor
// supplies the name that the discovery test looks for.
struct ConcreteOfAbstract : AbstractProvider {
    ConcreteOfAbstract() : AbstractProvider("Concrete") {}
    void SetBannersVisible(bool) override {}
};

// Turns a refused call into false instead of a compile error. Only the declaration of Register and
// its constraints are seen here; a static_assert inside its body would go unnoticed.
template <typename T>
concept Registrable = requires { AdsProviderRegistry::Register<T>(); };

static_assert(!Registrable<AbstractProvider>, "an abstract provider class is never made");
static_assert(Registrable<ConcreteOfAbstract>);

[[nodiscard]] std::vector<std::string> Names(const std::vector<std::unique_ptr<AdsProviderBase>>& providers) {
    std::vector<std::string> names;
    for (const auto& provider : providers) names.push_back(provider->GetProviderName());
    return names;
}

TEST(AdsProviderBaseTest, AProviderOfOnlyTheRequiredOperationsAnswersTheDefaults) {
    ProviderA provider;
    bool called = false;
    // The default show operations drop the callback, so code that waits for it would wait for ever
    // on such a provider.
    provider.ShowInterstitial("loc", [&] { called = true; });
    provider.ShowRewardedVideo("loc", [&] { called = true; });
    EXPECT_FALSE(called);
    // Interstitials and rewarded videos count as ready unless a provider says otherwise, whereas
    // natives count as not ready.
    EXPECT_TRUE(provider.IsInterstitialReady());
    EXPECT_TRUE(provider.IsRewardedVideoAvailable("loc"));
    EXPECT_FALSE(provider.IsNativeReady());
    EXPECT_FALSE(provider.IsNativeAdAvailable("loc"));
    EXPECT_FALSE(provider.IsForcedOverMediators());
    EXPECT_FALSE(provider.IsInterstitialPlacementCapped("loc"));
    EXPECT_EQ(provider.GetWaterfallIndex(), -1);
    EXPECT_EQ(provider.GetWaterfallStatusData(), ZRCore::Utils::JsonObject{});
}

TEST(AdsProviderBaseTest, EachDealSetsOnlyItsOwnFlag) {
    ProviderA provider;
    EXPECT_FALSE(provider.IsProvidingInterstitials() || provider.IsProvidingRewardVideo() ||
                 provider.IsProvidingBanner() || provider.IsProvidingNative());
    // One deal is checked alone first, because a deal that set a neighbouring flag would not show
    // once all four are set.
    provider.DealRewards();
    EXPECT_TRUE(provider.IsProvidingRewardVideo());
    EXPECT_FALSE(provider.IsProvidingInterstitials() || provider.IsProvidingBanner() || provider.IsProvidingNative());
    provider.DealBanners();
    provider.DealInterstial();
    provider.DealNatives();
    EXPECT_TRUE(provider.IsProvidingInterstitials() && provider.IsProvidingBanner() && provider.IsProvidingNative());
}

TEST(AdsProviderBaseTest, NamesMatchByTextAndAnAbsentProviderMatchesOnlyAnAbsentOne) {
    ProviderA a;
    ProviderA otherA;
    ProviderB b;
    EXPECT_TRUE(AdsProviderBase::DoProvidersNamesMatch(&a, &a));
    // Two separate objects match because only their names are compared, not their addresses.
    EXPECT_TRUE(AdsProviderBase::DoProvidersNamesMatch(&a, &otherA));
    EXPECT_FALSE(AdsProviderBase::DoProvidersNamesMatch(&a, &b));
    EXPECT_FALSE(AdsProviderBase::DoProvidersNamesMatch(&a, nullptr));
    EXPECT_FALSE(AdsProviderBase::DoProvidersNamesMatch(nullptr, &a));
    EXPECT_TRUE(AdsProviderBase::DoProvidersNamesMatch(nullptr, nullptr));
}

// Provider classes stay registered for the process, so each test of discovery runs in a process of
// its own.
TEST(AdsProviderBaseTest, DiscoveryWithoutProvidersIsEmpty) {
    if (zrtest::RanInAProcessOfItsOwn()) return;
    EXPECT_TRUE(AdsProviderBase::GetAllProjectProviders().empty());
}

TEST(AdsProviderBaseTest, DiscoveryMakesFreshInstancesInRegistrationOrderOncePerClass) {
    // This has to come before the first Register, or the classes would stay in the shared process
    // and be found by other tests there.
    if (zrtest::RanInAProcessOfItsOwn()) return;
    AdsProviderRegistry::Register<ProviderB>();
    AdsProviderRegistry::Register<ConcreteOfAbstract>();
    AdsProviderRegistry::Register<ProviderA>();
    // The second registration of the same class adds nothing: three names come back, with B still
    // in its first place.
    AdsProviderRegistry::Register<ProviderB>();

    const auto first = AdsProviderBase::GetAllProjectProviders();
    const auto second = AdsProviderBase::GetAllProjectProviders();
    EXPECT_EQ(Names(first), (std::vector<std::string>{"B", "Concrete", "A"}));
    EXPECT_EQ(Names(second), Names(first));
    // Both lists are still alive here, so different addresses do prove different objects; a freed
    // one could have had its address used again.
    EXPECT_NE(first.front().get(), second.front().get());
    EXPECT_TRUE(zrtest::RecordingAdsProvider::Calls().empty()) << "discovery initialises nothing";
}

TEST(AdsProviderBaseTest, RaisersPassTheirPayloadToSubscribersAndDoNothingWithoutThem) {
    ProviderA provider;
    // Nobody listens yet, so this call must pass quietly. It is not delivered later either: the
    // message appears only once in the list below.
    provider.OnRewardedVideoAdShowFailed(520, "no internet");

    std::vector<std::string> received;
    // The subscriptions are declared after the vector their handlers write to, and so are
    // destroyed before it.
    ZRCore::Subscription failed = AdsProviderBase::OnRewardedVideoAdShowFailedEvent().Subscribe(
        [&](int code, const std::string& error) { received.push_back(std::to_string(code) + " " + error); });
    ZRCore::Subscription finished = AdsProviderBase::OnInterstitialAdFinishedEvent().Subscribe(
        [&](const std::optional<std::string>& adUnit) { received.push_back(adUnit.value_or("absent")); });
    provider.OnRewardedVideoAdShowFailed(520, "no internet");
    // An absent ad unit reaches the handler as an empty optional, which the handler turns into a
    // word that can be compared.
    provider.OnInterstitialAdFinished(std::nullopt);
    EXPECT_EQ(received, (std::vector<std::string>{"520 no internet", "absent"}));
}

}  // namespace
