/*
 * Keeps one facade object in a static slot and hands out pointers to its parts. Service owners
 * call the Initialise methods, which fill the parts, mostly through PublishOnce; the accessors
 * then return whatever is there, or null. The facade is created by whichever call comes first,
 * reading or publishing, so neither side has to set it up. Withdraw destroys the facade with its
 * parts, and the next call starts again from an empty one.
 */
#include "sdk/core/Umbrella.h"

#include <utility>

#include "sdk/core/Umbrella/AdsAccess.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/AttributionAccess.h"
#include "sdk/core/Umbrella/AudioAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/FirebaseAccess.h"
#include "sdk/core/Umbrella/GDPRAccess.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/core/Umbrella/HapticsAccess.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"
#include "sdk/core/Umbrella/PushNotificationsAccess.h"
#include "sdk/core/Umbrella/RatingAccess.h"
#include "sdk/core/Umbrella/VornaGameSettingsAccess.h"
#include "sdk/core/Umbrella/VornaMarketAccess.h"

namespace ZRCore {

namespace {

// The first service handed in stays: a part that exists already is kept as it is.
template <typename Access, typename... Services>
void PublishOnce(std::unique_ptr<Access>& part, Services*... services) {
    // The test is on the part, not on its services: a part made from a null service counts as
    // published, and a later call with a real service changes nothing.
    if (!part) part = std::make_unique<Access>(services...);
}

}  // namespace

// Defined here, where the included headers complete the access classes. The main header only
// declares them, and the unique_ptr members need the full types to destroy their objects.
Umbrella::Umbrella() = default;

// Deletes the access objects but not the loading manager, which is held as a plain pointer and
// belongs to someone else.
Umbrella::~Umbrella() = default;

std::unique_ptr<Umbrella>& Umbrella::Slot() {
    // A local static is constructed on the first call, so the slot is ready even for code that
    // runs during static initialisation. It is returned by reference so that Instance can fill it
    // and Withdraw can empty it.
    static std::unique_ptr<Umbrella> s_instance;
    return s_instance;
}

Umbrella& Umbrella::Instance() {
    std::unique_ptr<Umbrella>& slot = Slot();
    // Uses new because the constructor is private and std::make_unique could not reach it. The
    // check takes no lock, which is why the main-thread rule matters.
    if (!slot) slot.reset(new Umbrella());
    return *slot;
}

// Pointers obtained from the accessors before this call dangle afterwards, apart from the loading
// manager's, which the facade does not own. Callers should ask again instead of storing them.
void Umbrella::Withdraw() { Slot().reset(); }

// Asking before anything is published is allowed: the facade is created empty and the answer is
// null. The facade keeps ownership of the access objects returned here and below.
Umbrella::CoreAccess* Umbrella::Core() { return Instance().m_coreAccess.get(); }
Umbrella::AnalyticsAccess* Umbrella::Analytics() { return Instance().m_analyticsAccess.get(); }
Umbrella::AttributionAccess* Umbrella::Attribution() { return Instance().m_attributionAccess.get(); }
// Returns the manager itself, with no access object in between.
ZRCore::Loading::LoadingManager* Umbrella::Loading() { return Instance().m_loadingManager; }
Umbrella::GDPRAccess* Umbrella::GDPR() { return Instance().m_gdprAccess.get(); }
Umbrella::GameSettingsAccess* Umbrella::GameSettings() { return Instance().m_gameSettingsAccess.get(); }
Umbrella::FirebaseAccess* Umbrella::Firebase() { return Instance().m_firebaseAccess.get(); }
Umbrella::VornaMarketAccess* Umbrella::VornaMarket() { return Instance().m_vornaMarketAccess.get(); }
Umbrella::GameCoreAccess* Umbrella::GameCore() { return Instance().m_gameCoreAccess.get(); }
Umbrella::LocalisationAccess* Umbrella::Localisation() { return Instance().m_localisationAccess.get(); }
Umbrella::VornaGameSettingsAccess* Umbrella::VornaGameSettings() { return Instance().m_vornaGameSettingsAccess.get(); }
Umbrella::PushNotificationsAccess* Umbrella::PushNotifications() { return Instance().m_pushNotificationsAccess.get(); }
Umbrella::AdsAccess* Umbrella::Ads() { return Instance().m_adsAccess.get(); }
Umbrella::RatingAccess* Umbrella::Rating() { return Instance().m_ratingAccess.get(); }
Umbrella::AudioAccess* Umbrella::Audio() { return Instance().m_audioAccess.get(); }
Umbrella::HapticsAccess* Umbrella::Haptics() { return Instance().m_hapticsAccess.get(); }

void Umbrella::InitialiseCoreUmbrella(CoreRequests::CoreRequestsHandler* coreRequestsHandler,
                                      SaveData::SaveDataManager* saveDataManager, EventsQueue* eventsQueue,
                                      Stats::UseStatsManager* useStatsManager,
                                      Utils::DeviceSettingsManager* deviceSettingsManager, UI::CoreUI* coreUI,
                                      Network::NetworkSettingsManager* networkSettingsManager,
                                      Input::ZRInputController* inputController, IDFA::ZRIDFAManager* idfaManager,
                                      ZRTermsOfUsePopupManager* termsOfUsePopupManager, ServerInterface* mainServer) {
    // All the core services go in with one call, as there is no way to add one later: a second
    // call finds the part in place and is ignored as a whole. ZarrowCanvas takes a non-null Core()
    // as the sign that it can register its gameplay canvas.
    PublishOnce(Instance().m_coreAccess, coreRequestsHandler, saveDataManager, eventsQueue, useStatsManager,
                deviceSettingsManager, coreUI, networkSettingsManager, inputController, idfaManager,
                termsOfUsePopupManager, mainServer);
}

void Umbrella::InitialiseAnalyticsUmbrella(ZRAnalytics::Analytics::AnalyticsManager* analyticsManager,
                                           ZRAnalytics::Analytics::EventValidator* eventValidator) {
    PublishOnce(Instance().m_analyticsAccess, analyticsManager, eventValidator);
}

void Umbrella::InitialiseAttributionUmbrella(ZRAttribution::Attribution::AttributionManager* attributionManager) {
    PublishOnce(Instance().m_attributionAccess, attributionManager);
}

void Umbrella::InitialiseLoading(ZRCore::Loading::LoadingManager* loadingManager) {
    // No check for an earlier value: the latest manager wins, and passing null clears it.
    Instance().m_loadingManager = loadingManager;
}

void Umbrella::InitialiseGDPRUmbrella(ZRGDPR::GDPR::GDPRManager* gdprManager) {
    PublishOnce(Instance().m_gdprAccess, gdprManager);
}

void Umbrella::InitialiseGameSettingsUmbrella(ZRGameSettings::GameSettingsManager* gameSettingsManager) {
    PublishOnce(Instance().m_gameSettingsAccess, gameSettingsManager);
}

void Umbrella::InitialiseFirebaseServer(ZRFirebase::FirebaseServerManager* serverManager) {
    // The new part is built first, then the assignment deletes the old one. A pointer taken from
    // Firebase() before this call is therefore invalid after it, even without Withdraw.
    Instance().m_firebaseAccess = std::make_unique<FirebaseAccess>(serverManager);
}

void Umbrella::InitialiseMarketUmbrella(ZRVorna::VornaMarketManager* vornaMarketManager) {
    PublishOnce(Instance().m_vornaMarketAccess, vornaMarketManager);
}

void Umbrella::InitialiseGameCoreUmbrella(ZRGameCore::Progress::ProgressManager* progressManager,
                                          ZRGameCore::Bank::BaseBank* bank) {
    // A null bank does not stop the part from being made, so GameCore() being non-null says
    // nothing about a bank.
    PublishOnce(Instance().m_gameCoreAccess, progressManager, bank);
}

void Umbrella::InitialiseLocalisationUmbrella(ZRLocalisation::Localisation::TextManager* textManager) {
    PublishOnce(Instance().m_localisationAccess, textManager);
}

void Umbrella::InitialiseVornaGameSettingsUmbrella(ZRVorna::VornaGameSettingsManager* vornaGameSettingsManager) {
    PublishOnce(Instance().m_vornaGameSettingsAccess, vornaGameSettingsManager);
}

void Umbrella::InitialisePushNotificationsUmbrella(
    ZRPushNotifications::LocalPushNotificationsManager* pushNotificationManager) {
    PublishOnce(Instance().m_pushNotificationsAccess, pushNotificationManager);
}

void Umbrella::InitialiseAdsUmbrella(ZRAds::Ads::AdsManager* adsManager) {
    // Shares its slot with the overload below: whichever of the two runs first decides the ads
    // part, and the other then has no effect.
    PublishOnce(Instance().m_adsAccess, adsManager);
}

void Umbrella::InitialiseAdsUmbrella(std::unique_ptr<AdsAccess> adsAccess) {
    std::unique_ptr<AdsAccess>& part = Instance().m_adsAccess;
    // If a part exists already, the one passed in is not moved from and is destroyed with the
    // parameter. Passing null to an empty slot leaves it empty, so a later call can still publish.
    if (!part) part = std::move(adsAccess);
}

void Umbrella::InitialiseRatingUmbrella(ZRRating::Rating::RatingsManager* ratingsManager) {
    PublishOnce(Instance().m_ratingAccess, ratingsManager);
}

void Umbrella::InitialiseAudioUmbrella(ZRAudio::AudioManager* audioManager) {
    PublishOnce(Instance().m_audioAccess, audioManager);
}

void Umbrella::InitialiseHapticsUmbrella(ZRHaptics::Haptics::HapticsManager* hapticsManager) {
    // Like the other parts made through PublishOnce, this one can be replaced only after Withdraw.
    PublishOnce(Instance().m_hapticsAccess, hapticsManager);
}

}  // namespace ZRCore
