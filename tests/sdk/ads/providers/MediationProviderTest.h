/*
 * Wires the provider under test to the scripted SDK and turns what it raises into short texts that
 * a test compares as one list. A test sets its scripts, calls Start to deal the formats and
 * initialise the provider, then asks for shows, runs frames and takes the events. Scripts and
 * recorded calls are reached through static functions of the SDK and not through the provider, so
 * a script has to be in place before the load or show it is meant to shape.
 */
#pragma once
// A mediation provider over the scripted mediation stand-in, with the core settings and the
// analytics it reads, and a log of the events it raises (header-only: only the SDK's test programs
// link the ads). Every test gets fresh stand-ins, since each runs in its own process.

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/vendors/mediation/MediationSdk.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/providers/AdsProviderIS.h"
#include "tests/support/AnalyticsEventLog.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PublishedCoreSettings.h"

namespace zrtest {

// The provider's per-format events and the hub's full-screen events, in order, as short texts.
class ProviderEventLog {
public:
    using Base = ZRAds::Ads::AdsProviderBase;
    using Events = std::vector<std::string>;

    // Each handler captures this, so the log must stay at one address for as long as its
    // subscriptions live.
    ProviderEventLog() {
        Note(Base::OnInterstitialAdReadyEvent(), "int ready");
        Note(Base::OnInterstitialAdLoadEvent(), "int load");
        NoteText(Base::OnInterstitialAdLoadFailedEvent(), "int load failed");
        Note(Base::OnInterstitialAdShowSucceededEvent(), "int show succeeded");
        NoteText(Base::OnInterstitialAdShowFailedEvent(), "int show failed");
        NoteText(Base::OnInterstitialAdClickedEvent(), "int clicked");
        Keep(Base::OnInterstitialAdStartedEvent().Subscribe([this](const ZRAds::Ads::CoreAdImpressionData& data) {
            events.push_back("int started " + data.location);
        }));
        Keep(Base::OnInterstitialAdFinishedEvent().Subscribe(
            [this](const std::optional<std::string>&) { events.push_back("int finished"); }));
        Note(Base::OnRewardedAdLoadEvent(), "rv load");
        Note(Base::OnRewardedVideoAdLoadedEvent(), "rv loaded");
        Keep(Base::OnRewardedVideoAdStartedEvent().Subscribe(
            [this](const ZRAds::Ads::CoreAdImpressionData& data) { events.push_back("rv started " + data.location); }));
        Note(Base::OnRewardedVideoAdRewardedEvent(), "rv rewarded");
        Keep(Base::OnRewardedVideoAdShowFailedEvent().Subscribe([this](int code, const std::string& error) {
            events.push_back(fmt::format("rv show failed {} {}", code, error));
        }));
        NoteText(Base::OnRewardedVideoAdClickedEvent(), "rv clicked");
        Note(Base::OnRewardedVideoAdSkippedEvent(), "rv skipped");
        Note(Base::OnBannerAdLoadedEvent(), "banner loaded");
        NoteText(Base::OnBannerAdLoadFailedEvent(), "banner load failed");
        Note(Base::OnBannerAdClickedEvent(), "banner clicked");
        using ZRAds::Ads::AdEvents;
        NoteText(AdEvents::OnFullscreenAdStartedEvent(), "fullscreen started");
        Keep(AdEvents::OnFullscreenAdFinishedEvent().Subscribe([this](ZRAds::AdType type) {
            // The ad type is written as its number: the tests see 1 for an interstitial and 2 for
            // a rewarded video.
            events.push_back(fmt::format("fullscreen finished {}", static_cast<int>(type)));
        }));
        Keep(AdEvents::OnMediatorRevenuePaidEvent().Subscribe(
            [this](const ZRAds::Ads::CoreMediatorImpressionData& data) {
                // The whole record is kept beside the text, so a test can check revenue and
                // mediator. Take empties only the texts; this list grows until the test ends.
                paid.push_back(data);
                events.push_back("paid " + data.AdFormatStandard);
            }));
    }

    // The events since the last call.
    Events Take() { return std::exchange(events, {}); }

    Events events;
    std::vector<ZRAds::Ads::CoreMediatorImpressionData> paid;

private:
    // The text is taken by value and copied into the handler, which outlives this call.
    void Note(ZRCore::Event<>& event, std::string text) {
        Keep(event.Subscribe([this, text] { events.push_back(text); }));
    }
    // The value follows the text after a space, as in "int clicked level_end"; an empty value
    // leaves a trailing space.
    void NoteText(ZRCore::Event<const std::string&>& event, std::string text) {
        Keep(event.Subscribe([this, text](const std::string& value) { events.push_back(text + " " + value); }));
    }
    void Keep(ZRCore::Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }

    // Declared last and so destroyed first, before the vectors its handlers write to.
    std::vector<ZRCore::Subscription> m_subscriptions;
};

class MediationProviderTest : public EngineTest {
protected:
    // Bit flags: INTERSTITIALS | REWARDED gives 3, and ALL is 1 + 2 + 4. A combination is a plain
    // unsigned and no longer a Formats, which is why Start takes unsigned.
    enum Formats : unsigned { INTERSTITIALS = 1, REWARDED = 2, BANNERS = 4, ALL = 7 };

    // Runs after the members are built and before the test body, so a script set in the body
    // replaces these. Without the zero load delays, Start's five frames might not be enough for
    // the first loads.
    void SetUp() override {
        EngineTest::SetUp();
        vendors::mediation::FullScreenScript quick;
        quick.loadDelayFrames = 0;
        vendors::mediation::MediationSdk::SetInterstitialScript(quick);
        vendors::mediation::MediationSdk::SetRewardedVideoScript(quick);
        vendors::mediation::BannerScript banner;
        banner.loadDelayFrames = 0;
        vendors::mediation::MediationSdk::SetBannerScript(banner);
    }

    // Deals the formats, initialises the provider and lets the SDK report back and the first loads answer.
    void Start(unsigned formats = ALL) {
        if (formats & INTERSTITIALS) m_provider.DealInterstial();
        if (formats & REWARDED) m_provider.DealRewards();
        if (formats & BANNERS) m_provider.DealBanners();
        // The formats are dealt before this call, so that the provider knows them when it
        // initialises.
        m_provider.Init(nullptr);
        RunFrames(5);
    }
    // Includes the calls made during Start, so a count of 1 after Start means that nothing was
    // loaded since.
    [[nodiscard]] static std::size_t CallCount(std::string_view call) {
        return vendors::mediation::MediationSdk::Calls(call).size();
    }

    // The order matters: settings and analytics are built before the provider that reads them and
    // destroyed after it, and the event log is already listening when Start makes the provider
    // raise its first events.
    PublishedCoreSettings m_settings;
    AnalyticsEventLog m_analytics;
    ZRAds::Ads::AdsProviderIS m_provider;
    ProviderEventLog m_events;
};

}  // namespace zrtest
