/*
 * Registers the start-up templates and a builder that assembles the boot scene's objects in code.
 * The builder makes one object per interface, fills in its templates and settings, gathers most of
 * them under one root, and only then adds the start-up component and hands it the references.
 * Templates are looked up by path while the scene is built, so Register enters them before the
 * scene itself. The core-UI and loading objects stay outside that root.
 */
#include "game/boot/BootScene.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "game/boot/GameScene.h"
#include "game/boot/ProjectSaveDataInterface.h"
#include "kit/PrizeBox/PrizeBoxTemplates.h"
#include "kit/Upgrades/UpgradeTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/ads/Interface/AdsInterface.h"
#include "sdk/ads/UI/AdOverlayTemplates.h"
#include "sdk/analytics/RedshiftAnalyticsProvider.h"
#include "sdk/core/Bootstrap.h"
#include "sdk/core/EventsQueue.h"
#include "sdk/core/Interface/CoreInputInterface.h"
#include "sdk/core/Interface/CoreUIInterface.h"
#include "sdk/core/Loading/LoadingInterface.h"
#include "sdk/core/Loading/StartupTemplates.h"
#include "sdk/core/UI/CorePopUpTemplates.h"
#include "sdk/core/UI/ZarrowCanvas.h"
#include "sdk/economy/Interface/GameCoreInterface.h"
#include "sdk/economy/Interface/MarketInterface.h"
#include "sdk/economy/VornaMarketManager.h"
#include "sdk/services/Audio/AudioInterface.h"
#include "sdk/services/Audio/AudioSoundList.h"
#include "sdk/services/PushNotifications/LocalPushNotificationsManager.h"
#include "sdk/services/Rating/RatingInterface.h"
#include "sdk/services/UserInterface/WidgetTemplates.h"
#include "sdk/settings/FirebaseServerManager.h"
#include "sdk/settings/VornaGameSettingsManager.h"

namespace {

using engine::GameObject;
using engine::Resources;
using engine::Template;
using ZRCore::Loading::StartupTemplates;
using ZRCore::UI::CorePopUpTemplates;

// Gives each component an object of its own; callers get back to that object through the component
// when they parent it.
template <typename T>
T* CreateWith(std::string name) {
    return GameObject::Create(std::move(name))->AddComponent<T>();
}

engine::TemplateRef LoadTemplate(std::string_view path) { return Resources::Load<Template>(path); }

// The core canvas under its interface object, which the launch sequence keeps across scene loads.
ZRCore::Interface::CoreUIInterface* BuildCoreUI() {
    auto* coreUI = CreateWith<ZRCore::Interface::CoreUIInterface>("CoreUI");
    GameObject* canvasObject = GameObject::Create("CoreCanvas");
    canvasObject->transform()->SetParent(coreUI->transform(), false);
    canvasObject->AddComponent<engine::ui::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->SetSortingOrder(BootScene::CORE_CANVAS_SORTING_ORDER);
    canvasObject->AddComponent<ZRCore::UI::ZarrowCanvas>()->SetCanvas(canvas);

    coreUI->SetCoreCanvas(canvas);
    coreUI->SetInfoPopUp(LoadTemplate(CorePopUpTemplates::INFO_POPUP));
    coreUI->SetForceUpgradePopUp(LoadTemplate(CorePopUpTemplates::FORCE_UPGRADE_POPUP));
    coreUI->SetForceConnectionPopUp(LoadTemplate(CorePopUpTemplates::FORCE_CONNECTION_POPUP));
    coreUI->SetTermsOfUsePopup(LoadTemplate(StartupTemplates::TERMS_OF_USE_POPUP));
    // Without a stored order the setter is not called, and the interface keeps the order it
    // started with.
    if (const auto order = Resources::Load<ZRCore::EventsQueueOrder>(ZRCore::EventsQueueOrder::PATH))
        coreUI->SetQueuePriorityOrder(order->queuePriorityOrder);
    return coreUI;
}

// The templates of the ads' overlays and views; one that is not registered stays empty.
ZRAds::Interface::AdsInterface* BuildAds() {
    using ZRAds::Interface::AdsInterface;
    auto* ads = CreateWith<AdsInterface>("AdsInterface");
    ads->SetRewardAdBlocker(LoadTemplate(AdsInterface::REWARD_AD_BLOCKER));
    ads->SetClearAdOverlay(LoadTemplate(AdsInterface::CLEAR_AD_OVERLAY));
    ads->SetBannerBackground(LoadTemplate(AdsInterface::BANNER_BACKGROUND));
    ads->SetAdBreakPopup(LoadTemplate(AdsInterface::AD_BREAK_POPUP));
    ads->SetNativeView(LoadTemplate(AdsInterface::NATIVE_VIEW));
    return ads;
}

// The sound catalogue with the mixer it plays through, and the mixer's four snapshots.
ZRAudio::Interface::AudioInterface* BuildAudio() {
    auto* audio = CreateWith<ZRAudio::Interface::AudioInterface>("AudioInterface");
    const auto soundList = Resources::Load<ZRAudio::AudioSoundList>(BootScene::AUDIO_SOUND_LIST);
    // The bare interface is still returned, because BuildBootScene uses the result without a null
    // check when it parents the object and sets up the start-up component.
    if (!soundList) return audio;
    audio->SetAudioSoundList(soundList);
    // The mixer is read from the catalogue itself, so the two belong together and neither is set
    // when the catalogue is missing.
    audio->SetAudioMixerAndSnapshots(soundList->audioMixer.Get());
    return audio;
}

ZRCore::Loading::LoadingInterface* BuildLoading() {
    auto* loading = CreateWith<ZRCore::Loading::LoadingInterface>("Loading");
    // Must be the name under which GameScene::Register enters its builder; both use the one
    // constant, "Game".
    loading->sceneToLoad = std::string(GameScene::NAME);
    loading->loadingScreenPrefab = LoadTemplate(StartupTemplates::LOADING_SCREEN);
    loading->splashScreenPrefab = LoadTemplate(StartupTemplates::SPLASH_SCREEN);
    return loading;
}

void BuildBootScene() {
    // The core UI and the loading settings are left out of the child list below: the first is kept
    // through its own object, the second is meant to go with the boot scene.
    auto* coreUI = BuildCoreUI();
    auto* loading = BuildLoading();
    // The interface objects are made before the start-up component, so they have woken when it reads
    // them; they then move under it, which keeps them for the whole run.
    auto* saveData = CreateWith<ProjectSaveDataInterface>("SaveDataInterface");
    auto* gameSettings = CreateWith<ZRVorna::VornaGameSettingsManager>("GameSettings");
    auto* server = CreateWith<ZRFirebase::FirebaseServerManager>("FirebaseServer");
    // This is the sole entry of the server list given to the start-up component, and it is marked
    // as the main one.
    server->SetIsMainServer(true);
    auto* gameCore = CreateWith<ZRGameCore::Interface::GameCoreInterface>("GameCoreInterface");
    gameCore->SetBankType(std::string(BootScene::BANK_TYPE));
    gameCore->SetGameRewardCurrencyID(std::string(BootScene::REWARD_CURRENCY));
    // The reward currency is also the whole currency list, so the currency rewards are paid in is
    // sure to be among those listed. A further currency would be added here, leaving the reward ID
    // above as it is.
    gameCore->SetCurrencies({std::string(BootScene::REWARD_CURRENCY)});
    auto* market = CreateWith<ZRGameCore::MarketInterface>("MarketInterface");
    // The market server sits on the interface's own object, so it moves under the start-up root
    // with that object and needs no entry in the child list.
    market->SetMarketServer(market->gameObject()->AddComponent<ZRVorna::VornaMarketManager>());
    auto* input = CreateWith<ZRCore::Interface::CoreInputInterface>("InputInterface");
    auto* audio = BuildAudio();
    auto* rating = CreateWith<ZRRating::Interface::RatingInterface>("RatingInterface");
    rating->SetPrefabRatingPopUp(LoadTemplate(ZRUserInterface::WidgetTemplates::RATING_POPUP));
    ZRAds::Interface::AdsInterface* ads = BuildAds();
    // Uploads every event to the deployment's analytics endpoint, keeping them on the device while
    // it cannot.
    auto* analytics = CreateWith<ZRAnalytics::Analytics::RedshiftAnalyticsProvider>("AnalyticsProvider");
    // Asks for the notification permission in its start-up queue turn and schedules the core
    // settings' messages whenever the game loses focus.
    auto* notifications = CreateWith<ZRPushNotifications::LocalPushNotificationsManager>("LocalPushNotifications");
    // The player's touches reach the UI once the SDK has started.
    GameObject* eventSystem = GameObject::Create("EventSystem");
    eventSystem->AddComponent<engine::ui::EventSystem>();
    // Switched off as soon as it is made and handed to SetSceneExecutionOrder at the end; nothing
    // in this builder switches it on again.
    eventSystem->SetActive(false);

    GameObject* boot = GameObject::Create("Bootstrap");
    // An interface object that must outlast the boot scene belongs in this list, since the root is
    // what survives the load. The notifications manager is passed to no setter below, so this list
    // is its only tie to the start-up object.
    for (GameObject* child : std::initializer_list<GameObject*>{
             saveData->gameObject(), gameSettings->gameObject(), server->gameObject(), gameCore->gameObject(),
             market->gameObject(), input->gameObject(), audio->gameObject(), rating->gameObject(),
             notifications->gameObject(), ads->gameObject(), analytics->gameObject(), eventSystem})
        child->transform()->SetParent(boot->transform(), false);
    // Added once the children are in place but before its references are set, so code that runs
    // during AddComponent cannot count on the references yet.
    auto* bootstrap = boot->AddComponent<ZRCore::Bootstrap>();
    bootstrap->SetCoreUIInterface(coreUI);
    bootstrap->SetInputInterface(input);
    bootstrap->SetServerInterfaces({server});
    bootstrap->SetGameSettingsInterface(gameSettings);
    bootstrap->SetSaveDataInterface(saveData);
    bootstrap->SetGameCoreInterface(gameCore);
    bootstrap->SetMarketInterface(market);
    bootstrap->SetLoadingInterface(loading);
    bootstrap->SetAudioInterface(audio);
    bootstrap->SetRatingInterface(rating);
    bootstrap->SetAdsInterface(ads);
    bootstrap->SetAnalyticsProvider(analytics);
    bootstrap->SetSceneExecutionOrder({eventSystem});
}

}  // namespace

void BootScene::Register() {
    // The templates come first because BuildBootScene loads them by path. The scene's entry passes
    // only the function, so no boot object is made here.
    StartupTemplates::Register();
    CorePopUpTemplates::Register();
    ZRUserInterface::WidgetTemplates::Register();
    ZRAds::UI::AdOverlayTemplates::Register();
    ZRGameplay::UpgradeTemplates::Register();
    ZRGameplay::PrizeBoxTemplates::Register();
    engine::SceneRegistry::Register(std::string(NAME), BuildBootScene);
}
