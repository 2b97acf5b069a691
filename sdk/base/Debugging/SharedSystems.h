#pragma once
// The logger's system ids that the SDK and the game pass, and the names that log lines show for
// them. The ids are an unscoped enum so that they pass as the logger's int system id as they stand.

#include <array>
#include <cstdint>
#include <string_view>

// One entry per system, in id order: the enum and the name table are both made from this list, so
// they cannot drift apart.
// clang-format off
#define ZR_SHARED_SYSTEMS(X)                                                                                        \
    X(SERVER) X(OS_MESSAGES) X(HTTP_REQUEST) X(HTTP_RESPONSE) X(SERVER_OBJECT) X(SERVER_CACHE) X(ANALYTICS)         \
    X(UA_ANALYTICS) X(AUDIO) X(SCREEN_MANAGER) X(POPUP_MANAGER) X(DRAG_AND_DROP) X(QUEST) X(UIIMAGE_PICKER)         \
    X(CAMERA_FEED) X(CORE) X(WEB_IMAGE) X(FACEBOOK_HELPER) X(MARKET) X(ADS) X(GDPR) X(TEXT_MANAGER)                 \
    X(UPGRADES_SERVER) X(APPS_FLYER) X(DEBUG_UTILS) X(MENU_MEDIATOR) X(NOTIFICATIONS) X(SAVE_DATA) X(EVERYPLAY)     \
    X(CROSS_PROMOTION) X(GAME_SETTINGS) X(MUTATION_HISTORY) X(SPECIAL_OFFER) X(XPSYSTEM) X(ECONOMY)                 \
    X(THEME_MANAGER) X(NETWORK_MANAGER) X(SUBSCRIPTIONS) X(PLAYER) X(HAPTICS) X(FORCE_AB_TEST) X(CLIENT_AB)         \
    X(ATTRIBUTION) X(RATING) X(ANALYTICS_V2) X(GAME_CORE) X(XPROMO) X(WEB_RESOURCES) X(LOADING) X(FIREBASE)         \
    X(SOCIAL_LOGIN) X(NAKAMA) X(LIFE_SYSTEM)
// clang-format on

namespace SharedSystems {

#define ZR_SHARED_SYSTEM_ID(name) name,
#define ZR_SHARED_SYSTEM_NAME(name) #name,

enum Systems : std::int32_t { ZR_SHARED_SYSTEMS(ZR_SHARED_SYSTEM_ID) };

// NAMES[id] is the name of system `id`.
inline constexpr std::array<std::string_view, LIFE_SYSTEM + 1> NAMES{ZR_SHARED_SYSTEMS(ZR_SHARED_SYSTEM_NAME)};

#undef ZR_SHARED_SYSTEM_NAME
#undef ZR_SHARED_SYSTEM_ID

}  // namespace SharedSystems

#undef ZR_SHARED_SYSTEMS
