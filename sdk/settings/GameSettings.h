#pragma once
// The core SDK settings as their readers see them, one area per property. A remote update replaces
// the object, so readers fetch it through the facade when they need a value.

#include "sdk/settings/AdMediatorSettings.h"
#include "sdk/settings/AdsSettings.h"
#include "sdk/settings/ServiceSettings.h"

// The area types are named in full: a property named as its type would otherwise change the meaning
// of the name inside the class.
#define ZR_SETTINGS_AREA(Area, Property)                                               \
    [[nodiscard]] virtual const ::ZRGameSettings::Area& Property() const noexcept = 0; \
    virtual void Set##Property(const ::ZRGameSettings::Area& value) = 0;

namespace ZRGameSettings {

class GameSettings {
public:
    virtual ~GameSettings() = default;

    ZR_SETTINGS_AREA(Ads, Ads)
    ZR_SETTINGS_AREA(AdMediatorIronsource, AdSettingsIronSource)
    ZR_SETTINGS_AREA(AdsMediatorMAX, AdsMediatorMAX)
    ZR_SETTINGS_AREA(AdsMediatorCastrel, AdsMediatorCastrel)
    ZR_SETTINGS_AREA(Audio, Audio)
    ZR_SETTINGS_AREA(Analytics, Analytics)
    ZR_SETTINGS_AREA(AppsFlyer, AppsFlyer)
    ZR_SETTINGS_AREA(Connectivity, Connectivity)
    ZR_SETTINGS_AREA(GameCore, GameCore)
    ZR_SETTINGS_AREA(Links, Links)
    ZR_SETTINGS_AREA(UserConsentForms, UserConsentForms)
    ZR_SETTINGS_AREA(PushNotifications, PushNotifications)
    ZR_SETTINGS_AREA(Rating, Rating)
    ZR_SETTINGS_AREA(Survey, Survey)
    ZR_SETTINGS_AREA(Huq, Huq)
    ZR_SETTINGS_AREA(XPromo, XPromo)
    ZR_SETTINGS_AREA(FacebookSettings, Facebook)

protected:
    GameSettings() = default;
    GameSettings(const GameSettings&) = default;
    GameSettings& operator=(const GameSettings&) = default;
};

}  // namespace ZRGameSettings

#undef ZR_SETTINGS_AREA
