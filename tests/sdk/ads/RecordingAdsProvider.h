/*
 * Gives the ads tests providers that do no real ad work but leave a trace of how they were used.
 * Lifecycle, consent and Deal calls go to the static log, which keeps the order across providers;
 * impression and competitor data are kept in each instance instead. A test sets the impression
 * record with Load or Unload, lets the code under test run, then reads the log or the last
 * competitor data.
 */
#pragma once
// Ad providers of the tests' own: each records what it is asked in one shared log, in call order,
// as "<name>.<operation>", and answers its impression record (the same for every format) as set.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "sdk/ads/providers/AdsProviderBase.h"

namespace zrtest {

class RecordingAdsProvider : public ZRAds::Ads::AdsProviderBase {
public:
    using Record = ZRAds::Ads::CoreMediatorImpressionData;
    using Competitor = ZRAds::Ads::CoreCompetitorImpressionData;

    [[nodiscard]] static std::vector<std::string>& Calls() {
        // Created on first use and shared by all instances until the process ends. The reference
        // is mutable so that a test can clear earlier calls.
        static std::vector<std::string> s_calls;
        return s_calls;
    }

    void Init(engine::GameObject*) override { Note("Init"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Update(float) override { Note("Update"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "Pause(true)" : "Pause(false)"); }
    void SetConsent(bool consented) override { Note(consented ? "SetConsent(true)" : "SetConsent(false)"); }
    void DealInterstial() override {
        // The base version runs first, so the entry is logged only once it has returned.
        AdsProviderBase::DealInterstial();
        Note("DealInterstial");
    }
    void DealRewards() override {
        AdsProviderBase::DealRewards();
        Note("DealRewards");
    }
    void DealBanners() override {
        AdsProviderBase::DealBanners();
        Note("DealBanners");
    }
    void DealNatives() override {
        AdsProviderBase::DealNatives();
        Note("DealNatives");
    }

    // Not logged, like ClearInterstitial below, so a test cannot tell from the log whether it was
    // called.
    void SetBannersVisible(bool) override {}
    [[nodiscard]] std::string GetProviderName() const override { return m_name; }
    [[nodiscard]] float GetBannerHeight() const override { return 0.0f; }
    void ClearInterstitial() override {}
    // An empty result means no ad is loaded, which is the state before Load and after Unload.
    [[nodiscard]] std::optional<Record> GetCoreInterstitialImpressionData() const override { return m_record; }
    [[nodiscard]] std::optional<Record> GetCoreRewardImpressionData() const override { return m_record; }
    [[nodiscard]] std::optional<Record> GetCoreBannerImpressionData() const override { return m_record; }
    [[nodiscard]] std::optional<Record> GetCoreNativeImpressionData() const override { return m_record; }
    // Competitor data stays out of the shared log; each of these four calls replaces what the one
    // before it stored.
    void SetCompetitorDataInterstitial(const Competitor& data) override { Compete("Interstitial", data); }
    void SetCompetitorDataRewarded(const Competitor& data) override { Compete("Rewarded", data); }
    void SetCompetitorDataBanner(const Competitor& data) override { Compete("Banner", data); }
    void SetCompetitorDataNative(const Competitor& data) override { Compete("Native", data); }

    // A loaded ad worth the revenue, described by the JSON.
    void Load(std::optional<double> revenue, std::string json = {}) {
        // For provider A the first field becomes "unique-A". The text "interstitial" is fixed, so
        // the rewarded, banner and native getters return it too. An empty revenue is passed on as
        // it is.
        m_record = Record("unique-" + m_name, std::nullopt, "interstitial", "unit", revenue, std::move(json), m_name,
                          "network", "instance", "segment");
    }
    // Clears only the impression record; the last competitor data stays readable.
    void Unload() { m_record.reset(); }
    [[nodiscard]] const std::optional<Competitor>& LastCompetitorData() const noexcept { return m_competitor; }
    [[nodiscard]] const std::string& LastCompetitorFormat() const noexcept { return m_competitorFormat; }

protected:
    explicit RecordingAdsProvider(std::string name) : m_name(std::move(name)) {}

private:
    // Can be const because the log is static and not part of the object. Provider A noting "Init"
    // adds "A.Init".
    void Note(const std::string& operation) const { Calls().push_back(m_name + "." + operation); }
    void Compete(std::string format, const Competitor& data) {
        m_competitorFormat = std::move(format);
        m_competitor = data;
    }

    std::string m_name;
    std::optional<Record> m_record;
    // Empty until a competitor is first set, which lets a test tell "never told" from any real
    // data.
    std::optional<Competitor> m_competitor;
    std::string m_competitorFormat;
};

// Needs no constructor arguments, so the registry can be given just the type. The name is what the
// settings' lists and the active_mediators event use.
struct ProviderA : RecordingAdsProvider {
    ProviderA() : RecordingAdsProvider("A") {}
};
struct ProviderB : RecordingAdsProvider {
    ProviderB() : RecordingAdsProvider("B") {}
};
// A provider whose consent call fails.
struct ThrowingConsentProvider : RecordingAdsProvider {
    ThrowingConsentProvider() : RecordingAdsProvider("Throwing") {}
    // Throws without noting anything, so a refused consent leaves no entry in the shared log.
    void SetConsent(bool) override { throw std::runtime_error("consent refused"); }
};

}  // namespace zrtest
