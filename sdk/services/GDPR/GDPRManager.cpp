/*
 * Folds the region, the device's advertising id and the stored form answer into one yes or no in
 * UpdateConsent, which raises the events and switches analytics. CheckEUCountry only refreshes the
 * region flag, so Initialise and OnGameSettingsUpdated run it before they decide; a new
 * advertising id and a refreshed record each end in a decision of their own. The form travels
 * separately: the pop-up queue calls TryShowGDPRPopUp, UmpManager runs the form, and
 * OnConsentStepDone takes the entry off the queue.
 */
#include "sdk/services/GDPR/GDPRManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/engine/Analytics.h"
#include "platform/engine/Application.h"
#include "platform/engine/Format.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/SaveData/BucketGDPR.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/services/Crypto/Encryption.h"
#include "sdk/services/GDPR/GDPREvents.h"
#include "sdk/services/UserInterface/LocalisedText.h"
#include "sdk/settings/GameSettingsEvents.h"

namespace ZRGDPR::GDPR {
namespace {

using ZRCore::Debugging::Debugger;
using ZRCore::SaveData::BucketGDPR;

// The consent area of the core settings; none before settings exist.
[[nodiscard]] std::optional<ZRGameSettings::GDPR> ConsentSettings() {
    const auto settings = ZRCore::Umbrella::GameSettingsAccess::PublishedCoreSettings();
    if (!settings) return std::nullopt;
    return settings->UserConsentForms().GDPR();
}

[[nodiscard]] std::string ToUpper(std::string text) {
    // The unsigned char parameter keeps std::toupper defined for bytes above 127.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// An id of zeros and hyphens (or none) is what the device answers when the player limits ad tracking.
[[nodiscard]] bool IsRealAdvertisingId(std::string_view advertisingId) noexcept {
    // Example: "0000-0000" and an empty string hold nothing but skipped characters, so the search
    // gives npos and the answer is false; "00a0-0000" stops at the 'a' and is true.
    return advertisingId.find_first_not_of("0-") != std::string_view::npos;
}

}  // namespace

void GDPRManager::Initialise(ZRCore::Utils::DeviceSettingsManager* deviceSettingManager,
                             std::vector<ZRCore::ServerInterface*> serverInterface) {
    m_deviceSettingsManager = deviceSettingManager;
    m_serverInterface.assign(serverInterface.begin(), serverInterface.end());
    // Built before the form is queued below, because TryShowGDPRPopUp relies on it being there.
    m_umpManager = std::make_unique<UmpManager>();
    m_settingsUpdated =
        ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { OnGameSettingsUpdated(); });
    // Player updates before the first settings update are ignored; OnGameSettingsUpdated does the
    // first refresh itself.
    m_playerUpdated = ZRCore::Events::CoreEvents::PlayerUpdated().Subscribe([this] {
        if (m_hasGameSettings) UpdateRecord();
    });
    m_advertisingIdReceived =
        ZRCore::Utils::DeviceSettings::IDFAReceived().Subscribe([this](bool) { RunAdvertisingIdPlugin(); });
    // Must come before UpdateConsent below, which reads m_euCountry.
    CheckEUCountry();
    RunAdvertisingIdPlugin();
    if (auto* queue = Queue()) queue->Subscribe(QueuedEvent(), std::string(QUEUE_ID));
    // No record has been read yet, so in a consent country this first decision is a refusal even
    // when a consent is stored; the first refresh brings the stored answer in.
    UpdateConsent();
}

bool GDPRManager::HasGivenConsent() const { return BucketGDPR::GetAgreed(VERSION, false); }

// Tells a stored refusal from no answer at all; HasGivenConsent returns false for both.
bool GDPRManager::HasAnsweredGDPR() const { return StoredAnswer(VERSION).has_value(); }

bool GDPRManager::DoesGDPRApply() {
    CheckEUCountry();
    return m_euCountry;
}

std::optional<std::string> GDPRManager::GetConsentCTString() const {
    if (!m_umpManager) return std::nullopt;
    return m_umpManager->GetConsentResult();
}

std::string GDPRManager::GetPrivacyButtonText() const { return ZRUserInterface::LocalisedText::Get(PRIVACY_POLICY); }

std::string GDPRManager::GetAdPreferencesButtonText() {
    CheckEUCountry();
    return m_euCountry ? ZRUserInterface::LocalisedText::Get(AD_PREFERENCES) : std::string();
}

void GDPRManager::OnPrivacyButtonClicked() {
    const auto settings = ConsentSettings();
    // Opening an empty address would hand the platform nothing to show.
    if (settings && !settings->PrivacyPolicyLink().empty()) engine::Application::OpenURL(settings->PrivacyPolicyLink());
}

void GDPRManager::OnAdPreferencesButtonClicked() {
    CheckEUCountry();
    if (m_euCountry) ShowConsentForm();
}

void GDPRManager::OnTermsAndConditionsButtonClicked() {
    const auto settings = ConsentSettings();
    const std::string link = settings ? settings->TermsAndConditionsLink() : std::string();
    Debugger::Log("Terms and Conditions link = " + link, SharedSystems::GDPR);
    if (!link.empty()) engine::Application::OpenURL(link);
}

void GDPRManager::ShowConsentForm() {
    if (m_umpManager) m_umpManager->ShowConsentForm();
}

void GDPRManager::RevokeConsent(const std::string& consentID) {
    // A stored false is still an answer: for VERSION, HasAnsweredGDPR stays true while
    // HasGivenConsent turns false.
    BucketGDPR::SetAgreed(consentID, false);
    BucketGDPR::SetTimeAgreed(consentID, 0);
    SaveNow();
}

void GDPRManager::DoOnApplicationPause(bool pause) {
    // The player can change the device's tracking setting while the app is in the background.
    if (!pause) RunAdvertisingIdPlugin();
}

void GDPRManager::TryShowGDPRPopUp() {
    Debugger::Log("TryShowGDPRPopUp - requesting the consent form", SharedSystems::GDPR);
    // The callback can hold a plain this: UmpManager is owned by this manager and drops platform
    // answers that come after its own destruction.
    m_umpManager->RequestConsentForm([this] { OnConsentStepDone(); }, m_serverInterface);
}

std::optional<bool> GDPRManager::StoredAnswer(std::string_view consentID) {
    const BucketGDPR* bucket = BucketGDPR::GetBucket();
    // The default of -1 marks a missing record: no bucket or no entry gives none, 0 gives false
    // and 1 gives true.
    const int stored = bucket ? bucket->GetInt(BucketGDPR::AGREED, -1, consentID) : -1;
    if (stored == -1) return std::nullopt;
    return stored != 0;
}

std::int64_t GDPRManager::StoredTime(std::string_view consentID) { return BucketGDPR::GetTimeAgreed(consentID, 0); }

void GDPRManager::SaveNow() {
    if (auto* core = ZRCore::Umbrella::Core()) core->SaveBucketData();
}

// A static coroutine with the decision copied into its frame: it needs no manager when it resumes,
// and a newer decision within the 2 s does not change the value this one sends.
engine::Routine GDPRManager::SendDelayedCanTrackEvent(bool canTrack) {
    co_await engine::WaitForSeconds{DELAYED_EVENT_SECONDS};
    GDPREvents::SendDelayedGDPRCanTrackEvent(canTrack);
}

ZRCore::EventsQueue::Event GDPRManager::QueuedEvent() {
    // Built in one place so that Subscribe and Unsubscribe present the same object, method and
    // name.
    return {*this, &GDPRManager::TryShowGDPRPopUp, "TryShowGDPRPopUp"};
}

ZRCore::EventsQueue* GDPRManager::Queue() const {
    auto* core = ZRCore::Umbrella::Core();
    return core ? core->EventsQueue() : nullptr;
}

void GDPRManager::CheckEUCountry() {
    // Cleared first, so an unknown or empty region and missing settings all leave it false.
    m_euCountry = false;
    const auto region =
        m_deviceSettingsManager ? m_deviceSettingsManager->Settings()->GetMobileNetworkRegion() : std::nullopt;
    const auto settings = ConsentSettings();
    // Only the region is upper-cased, so the settings must list countries in capitals: "fr" from
    // the device finds "FR" in the list.
    if (region && !region->empty() && settings)
        m_euCountry = std::ranges::find(settings->EuCountries(), ToUpper(*region)) != settings->EuCountries().end();
    Debugger::Log(ZRCore::Format("m_euCountry = {0}", m_euCountry), SharedSystems::GDPR);
}

void GDPRManager::UpdateConsent() {
    // Outside the consent countries the other two flags do not count. Inside, a real advertising
    // id without consent gives false || (true && false) = false, and with consent true.
    const bool canTrack = !m_euCountry || (m_trackingEnabled && m_consentGiven);
    GDPREvents::SendGDPRCanTrackEvent(canTrack);
    // Each decision starts its own delayed event, so two decisions in quick succession give two
    // delayed events. Without a coroutine host there is none.
    if (auto* host = ZRCore::Utils::CoroutineHelper::Instance()) host->Run(SendDelayedCanTrackEvent(canTrack));
    engine::Analytics::SetEnabled(canTrack);
    engine::Analytics::SetDeviceStatsEnabled(canTrack);
    engine::Analytics::SetLimitUserTracking(!canTrack);
    engine::PerformanceReporting::SetEnabled(canTrack);
    Debugger::Log(ZRCore::Format("Analytics enabled = {0}, device stats = {1}, limit user tracking = {2}, "
                                 "performance reporting = {3}",
                                 canTrack, canTrack, !canTrack, canTrack),
                  SharedSystems::GDPR);
}

void GDPRManager::RunAdvertisingIdPlugin() {
    if (!m_deviceSettingsManager) return;
    m_deviceSettingsManager->Settings()->RunAdvertisingIdPlugin(
        [self = std::weak_ptr<GDPRManager*>(m_self)](const std::string& advertisingId, bool /*trackingEnabled*/) {
            // The plug-in's own flag is not used: the id itself tells.
            if (const auto alive = self.lock()) (**alive).GotAdvertisingIdentifier(advertisingId);
        });
}

void GDPRManager::GotAdvertisingIdentifier(const std::string& advertisingId) {
    m_trackingEnabled = IsRealAdvertisingId(advertisingId);
    // With tracking limited the hash input is the current time in milliseconds, so the anonymous
    // id changes with the time of each answer.
    m_anonymous_idfa = ZRCore::Utils::Encryption::CalculateMD5Hash(
        m_trackingEnabled ? advertisingId : std::to_string(ZRCore::Utils::TimeUtils::GetEpochTimeMills()));
    // An empty optional differs from both true and false, so the first answer is stored even when
    // it is a refusal. A repeated answer, as after a resume, leaves the record alone, and its time
    // stays that of the last change.
    if (StoredAnswer(DEVICE_CONSENT) != m_trackingEnabled) {
        BucketGDPR::SetAgreed(DEVICE_CONSENT, m_trackingEnabled);
        BucketGDPR::SetTimeAgreed(DEVICE_CONSENT, ZRCore::Utils::TimeUtils::GetEpochTimeMills());
        SaveNow();
    }
    UpdateConsent();
}

void GDPRManager::OnGameSettingsUpdated() {
    HandRecordToServers(DEVICE_CONSENT, m_trackingEnabled);
    // Checked before UpdateRecord, which ends in a decision that reads the region flag.
    CheckEUCountry();
    m_hasGameSettings = true;
    UpdateRecord();
}

void GDPRManager::UpdateRecord() {
    // The one place where m_consentGiven is set, ahead of the decision below that uses it.
    m_consentGiven = BucketGDPR::GetAgreed(VERSION, false);
    HandRecordToServers(VERSION, m_consentGiven);
    HandRecordToServers(DEVICE_CONSENT, m_trackingEnabled);
    UpdateConsent();
}

void GDPRManager::HandRecordToServers(std::string_view consentID, bool agreed) const {
    // The flag comes from the caller but the time from the bucket, 0 when none is stored.
    const std::int64_t time = StoredTime(consentID);
    for (const auto& server : m_serverInterface)
        if (server) server->UpdateGDPRConsentRecord(std::string(consentID), agreed, time);
}

void GDPRManager::OnConsentStepDone() {
    if (auto* queue = Queue()) queue->Unsubscribe(QueuedEvent());
}

}  // namespace ZRGDPR::GDPR
