/*
 * Stores the core settings areas in one object and serves them through the GameSettings interface.
 * ZR_FIELDS names the members that can be filled, and each ZR_SETTING line supplies the override
 * that hands one area to readers. A new area needs a member, an entry in ZR_FIELDS and a
 * ZR_SETTING line.
 */
#pragma once
// The core SDK settings object "CoreSettings": the areas of GameSettings, filled from their
// defaults, the asset and the remote JSON under their field names.

#include "platform/engine/records/Reflection.h"
#include "sdk/settings/FirebaseScriptableObject.h"
#include "sdk/settings/GameSettings.h"
#include "sdk/settings/SettingAccessors.h"

namespace ZRFirebase {

class FirebaseGameSettings : public SettingsObject<FirebaseGameSettings>, public ZRGameSettings::GameSettings {
    ZRGameSettings::Ads ads;
    // The member is spelled Ironsource and its accessor IronSource. The member's spelling is the
    // one that has to match the asset and the remote JSON.
    ZRGameSettings::AdMediatorIronsource adSettingsIronsource;
    ZRGameSettings::AdsMediatorMAX adsMediatorMAX;
    ZRGameSettings::AdsMediatorCastrel adsMediatorCastrel;
    ZRGameSettings::Audio audio;
    ZRGameSettings::Analytics analytics;
    ZRGameSettings::AppsFlyer appsFlyer;
    ZRGameSettings::Connectivity connectivity;
    ZRGameSettings::GameCore gameCore;
    ZRGameSettings::Links links;
    ZRGameSettings::UserConsentForms userConsentForms;
    ZRGameSettings::PushNotifications pushNotifications;
    ZRGameSettings::Rating rating;
    ZRGameSettings::Survey survey;
    ZRGameSettings::Huq huq;
    ZRGameSettings::XPromo xPromo;
    ZRGameSettings::FacebookSettings facebookSettings;

public:
    // CoreSettingsSource looks the object up by this name, so it has to change together with the
    // asset.
    static constexpr const char* NAME = "CoreSettings";

    // Lists all 17 areas. A member left out would still compile and keep its accessor, but readers
    // would see only its defaults.
    ZR_FIELDS(ads, adSettingsIronsource, adsMediatorMAX, adsMediatorCastrel, audio, analytics, appsFlyer, connectivity,
              gameCore, links, userConsentForms, pushNotifications, rating, survey, huq, xPromo, facebookSettings)
    ZR_SETTING(Ads, ads, override)
    ZR_SETTING(AdSettingsIronSource, adSettingsIronsource, override)
    ZR_SETTING(AdsMediatorMAX, adsMediatorMAX, override)
    ZR_SETTING(AdsMediatorCastrel, adsMediatorCastrel, override)
    ZR_SETTING(Audio, audio, override)
    ZR_SETTING(Analytics, analytics, override)
    ZR_SETTING(AppsFlyer, appsFlyer, override)
    ZR_SETTING(Connectivity, connectivity, override)
    ZR_SETTING(GameCore, gameCore, override)
    ZR_SETTING(Links, links, override)
    ZR_SETTING(UserConsentForms, userConsentForms, override)
    ZR_SETTING(PushNotifications, pushNotifications, override)
    ZR_SETTING(Rating, rating, override)
    ZR_SETTING(Survey, survey, override)
    ZR_SETTING(Huq, huq, override)
    ZR_SETTING(XPromo, xPromo, override)
    ZR_SETTING(Facebook, facebookSettings, override)
};

}  // namespace ZRFirebase
