#pragma once
// The single static entry through which SDK and game code reach the SDK's services.
//
// Each service is handed to the facade once, by the launch sequence or by the service itself, and
// the facade makes one access object for it that forwards to the service. Each property below is
// null until its part is published; the ads, rating, audio and haptics parts appear only in the late
// start-up step, so code that may run during loading checks them for null first.
//
// Publishing keeps the first service handed in: a later call for the same part does nothing. Two
// exceptions: InitialiseFirebaseServer makes a new remote-configuration part on every call, and
// InitialiseLoading stores the loading manager on every call. A service handed in may be null; the
// guarded operations of its access object then answer a neutral value (0, false, empty text, null,
// the zero vector), the unguarded ones require the service. The access objects are declared in
// sdk/core/Umbrella/, one header each.
//
// Main thread only; the facade is made on first use and lives until its services are withdrawn.

#include <memory>

#include "sdk/core/ServicesForward.h"

namespace ZRCore {

class Umbrella {
public:
    class AdsAccess;
    class AnalyticsAccess;
    class AttributionAccess;
    class AudioAccess;
    class CoreAccess;
    class FirebaseAccess;
    class GameCoreAccess;
    class GameSettingsAccess;
    class GDPRAccess;
    class HapticsAccess;
    class LocalisationAccess;
    class PushNotificationsAccess;
    class RatingAccess;
    class VornaGameSettingsAccess;
    class VornaMarketAccess;

    Umbrella(const Umbrella&) = delete;
    Umbrella& operator=(const Umbrella&) = delete;
    ~Umbrella();

    [[nodiscard]] static CoreAccess* Core();
    [[nodiscard]] static AnalyticsAccess* Analytics();
    [[nodiscard]] static AttributionAccess* Attribution();
    [[nodiscard]] static ZRCore::Loading::LoadingManager* Loading();
    [[nodiscard]] static GDPRAccess* GDPR();
    [[nodiscard]] static GameSettingsAccess* GameSettings();
    [[nodiscard]] static FirebaseAccess* Firebase();
    [[nodiscard]] static VornaMarketAccess* VornaMarket();
    [[nodiscard]] static GameCoreAccess* GameCore();
    [[nodiscard]] static LocalisationAccess* Localisation();
    [[nodiscard]] static VornaGameSettingsAccess* VornaGameSettings();
    [[nodiscard]] static PushNotificationsAccess* PushNotifications();
    [[nodiscard]] static AdsAccess* Ads();
    [[nodiscard]] static RatingAccess* Rating();
    [[nodiscard]] static AudioAccess* Audio();
    [[nodiscard]] static HapticsAccess* Haptics();

    // mainServer: the first server component marked as the main server, or null.
    static void InitialiseCoreUmbrella(CoreRequests::CoreRequestsHandler* coreRequestsHandler,
                                       SaveData::SaveDataManager* saveDataManager, EventsQueue* eventsQueue,
                                       Stats::UseStatsManager* useStatsManager,
                                       Utils::DeviceSettingsManager* deviceSettingsManager, UI::CoreUI* coreUI,
                                       Network::NetworkSettingsManager* networkSettingsManager,
                                       Input::ZRInputController* inputController, IDFA::ZRIDFAManager* idfaManager,
                                       ZRTermsOfUsePopupManager* termsOfUsePopupManager, ServerInterface* mainServer);
    static void InitialiseAnalyticsUmbrella(ZRAnalytics::Analytics::AnalyticsManager* analyticsManager,
                                            ZRAnalytics::Analytics::EventValidator* eventValidator);
    static void InitialiseAttributionUmbrella(ZRAttribution::Attribution::AttributionManager* attributionManager);
    // Stores the loading manager on every call.
    static void InitialiseLoading(ZRCore::Loading::LoadingManager* loadingManager);
    static void InitialiseGDPRUmbrella(ZRGDPR::GDPR::GDPRManager* gdprManager);
    static void InitialiseGameSettingsUmbrella(ZRGameSettings::GameSettingsManager* gameSettingsManager);
    // Makes a new remote-configuration part, with a new server part, on every call.
    static void InitialiseFirebaseServer(ZRFirebase::FirebaseServerManager* serverManager);
    static void InitialiseMarketUmbrella(ZRVorna::VornaMarketManager* vornaMarketManager);
    // Also makes the survey manager. bank is null when no bank is configured.
    static void InitialiseGameCoreUmbrella(ZRGameCore::Progress::ProgressManager* progressManager,
                                           ZRGameCore::Bank::BaseBank* bank);
    static void InitialiseLocalisationUmbrella(ZRLocalisation::Localisation::TextManager* textManager);
    static void InitialiseVornaGameSettingsUmbrella(ZRVorna::VornaGameSettingsManager* vornaGameSettingsManager);
    static void InitialisePushNotificationsUmbrella(
        ZRPushNotifications::LocalPushNotificationsManager* pushNotificationManager);
    static void InitialiseAdsUmbrella(ZRAds::Ads::AdsManager* adsManager);
    // Publishes an ads part made elsewhere (a stand-in that records and answers requests).
    static void InitialiseAdsUmbrella(std::unique_ptr<AdsAccess> adsAccess);
    static void InitialiseRatingUmbrella(ZRRating::Rating::RatingsManager* ratingsManager);
    static void InitialiseAudioUmbrella(ZRAudio::AudioManager* audioManager);
    static void InitialiseHapticsUmbrella(ZRHaptics::Haptics::HapticsManager* hapticsManager);

    // Every part becomes null again, so that a later launch publishes its own services. Called when
    // the services go: a facade that outlived them would hand out destroyed ones.
    static void Withdraw();

private:
    Umbrella();

    [[nodiscard]] static Umbrella& Instance();
    [[nodiscard]] static std::unique_ptr<Umbrella>& Slot();

    std::unique_ptr<CoreAccess> m_coreAccess;
    std::unique_ptr<AnalyticsAccess> m_analyticsAccess;
    std::unique_ptr<AttributionAccess> m_attributionAccess;
    ZRCore::Loading::LoadingManager* m_loadingManager = nullptr;
    std::unique_ptr<GDPRAccess> m_gdprAccess;
    std::unique_ptr<GameSettingsAccess> m_gameSettingsAccess;
    std::unique_ptr<FirebaseAccess> m_firebaseAccess;
    std::unique_ptr<VornaMarketAccess> m_vornaMarketAccess;
    std::unique_ptr<GameCoreAccess> m_gameCoreAccess;
    std::unique_ptr<LocalisationAccess> m_localisationAccess;
    std::unique_ptr<VornaGameSettingsAccess> m_vornaGameSettingsAccess;
    std::unique_ptr<PushNotificationsAccess> m_pushNotificationsAccess;
    std::unique_ptr<AdsAccess> m_adsAccess;
    std::unique_ptr<RatingAccess> m_ratingAccess;
    std::unique_ptr<AudioAccess> m_audioAccess;
    std::unique_ptr<HapticsAccess> m_hapticsAccess;
};

}  // namespace ZRCore
