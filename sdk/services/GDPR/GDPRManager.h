#pragma once
// Decides whether the player may be tracked, asks for consent where the player's region requires
// it, keeps the answers, and tells the rest of the system.
//
// Tracking is allowed outside the consent countries of the core settings, and inside them only
// when the device's advertising id is a real one and the stored answer of the consent form is a
// consent. Each decision is raised on GDPREvents at once and again 2 s of game time later. The
// form is shown once at start-up, in its turn of the start-up pop-up queue, when the platform says
// consent is required, and again from the settings pop-up's ad-preferences button.
//
// The consent flag the decision uses is read from the stored answer only when the records are
// refreshed (a settings update, or a player update once settings have arrived), so a new answer
// counts from the next refresh; the stored records and the servers' copies change at once.
//
// Records, in the consent bucket under "agreed_" and "time_agreed_" followed by the consent id:
// VERSION for the form's answer, DEVICE_CONSENT for whether the device allows ad tracking.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "sdk/core/EventsQueue.h"
#include "sdk/core/ServerInterface.h"
#include "sdk/services/GDPR/UmpManager.h"
#include "sdk/services/Device/DeviceSettingsManager.h"

namespace ZRGDPR::GDPR {

class GDPRManager {
public:
    static constexpr std::string_view VERSION = UmpManager::VERSION;
    // Spelled as the stored records have it.
    static constexpr std::string_view DEVICE_CONSENT = "device_constent";
    // Localisation keys of the settings pop-up's buttons.
    static constexpr std::string_view PRIVACY_POLICY = "PopUpSettings.PrivacyPolicy";
    static constexpr std::string_view AD_PREFERENCES = "PopUpSettings.AdPreferences";
    static constexpr std::string_view QUEUE_ID = "GDPRManager.TryShowGDPRPopUp";
    // Game time between a decision and its delayed event.
    static constexpr float DELAYED_EVENT_SECONDS = 2.0f;

    GDPRManager() = default;
    // The handlers it subscribes refer to it.
    GDPRManager(const GDPRManager&) = delete;
    GDPRManager& operator=(const GDPRManager&) = delete;

    // Subscribes to settings, player and advertising-id updates, checks the region, asks for the
    // advertising id, queues the consent form and makes a first decision. Without device settings
    // the region is unknown and no advertising id comes.
    void Initialise(ZRCore::Utils::DeviceSettingsManager* deviceSettingManager,
                    std::vector<ZRCore::ServerInterface*> serverInterface);

    [[nodiscard]] bool HasGivenConsent() const;
    // Any stored answer of the form, consent or not.
    [[nodiscard]] bool HasAnsweredGDPR() const;
    // Checks the region again.
    [[nodiscard]] bool DoesGDPRApply();
    // None before Initialise.
    [[nodiscard]] std::optional<std::string> GetConsentCTString() const;
    // The MD5 of the advertising id, or of the time it was received when tracking is limited.
    [[nodiscard]] const std::string& GetAnonIDFA() const noexcept { return m_anonymous_idfa; }
    [[nodiscard]] std::string GetPrivacyButtonText() const;
    // Empty outside the consent countries, where the button is not offered.
    [[nodiscard]] std::string GetAdPreferencesButtonText();

    // The links open only when the settings give one.
    void OnPrivacyButtonClicked();
    // Shows the form in the consent countries; nothing elsewhere.
    void OnAdPreferencesButtonClicked();
    void OnTermsAndConditionsButtonClicked();
    void ShowConsentForm();
    // Stores a refusal with time 0 under the consent id and saves at once.
    void RevokeConsent(const std::string& consentID);

    // On resume asks for the advertising id again.
    void DoOnApplicationPause(bool pause);

    // The queued callback of the start-up pop-up queue.
    void TryShowGDPRPopUp();

private:
    // The stored answer under the consent id; none when it was never answered.
    [[nodiscard]] static std::optional<bool> StoredAnswer(std::string_view consentID);
    [[nodiscard]] static std::int64_t StoredTime(std::string_view consentID);
    static void SaveNow();
    static engine::Routine SendDelayedCanTrackEvent(bool canTrack);

    [[nodiscard]] ZRCore::EventsQueue::Event QueuedEvent();
    [[nodiscard]] ZRCore::EventsQueue* Queue() const;
    void CheckEUCountry();
    void UpdateConsent();
    void RunAdvertisingIdPlugin();
    void GotAdvertisingIdentifier(const std::string& advertisingId);
    void OnGameSettingsUpdated();
    void UpdateRecord();
    void HandRecordToServers(std::string_view consentID, bool agreed) const;
    void OnConsentStepDone();

    bool m_euCountry = false;
    bool m_trackingEnabled = false;
    bool m_consentGiven = false;
    bool m_hasGameSettings = false;
    std::string m_anonymous_idfa;
    engine::Ref<ZRCore::Utils::DeviceSettingsManager> m_deviceSettingsManager;
    std::vector<engine::Ref<ZRCore::ServerInterface>> m_serverInterface;
    std::unique_ptr<UmpManager> m_umpManager;
    ZRCore::Subscription m_settingsUpdated;
    ZRCore::Subscription m_playerUpdated;
    ZRCore::Subscription m_advertisingIdReceived;
    // The advertising id may be answered after this manager is gone.
    std::shared_ptr<GDPRManager*> m_self = std::make_shared<GDPRManager*>(this);
};

}  // namespace ZRGDPR::GDPR
