#pragma once
// The start-up component of the boot scene: the one place that creates every SDK service, in a
// fixed order, and hands each to the service facade. When it wakes it becomes the only instance
// (a later copy destroys its own object and creates nothing), moves to the scene root, survives
// every scene load and runs the launch sequence (LAUNCH_STEPS). The loading manager calls the
// late step (LATE_STEPS) just before it loads the game scene. Focus changes and the quit fan out
// to the services in fixed orders (ApplicationPause, OnApplicationQuit).
//
// Each step records its name for the start-up report as it begins, so a failure names the step it
// happened in. A step that throws is logged, sets the crash-report key "exception_type", is
// reported as a failed start-up with the systems initialised so far, raises InitialisationFailed
// and is thrown on; the steps after it do not run.
//
// Services that the SDK does not offer yet keep their place in the order: the steps and fan-outs
// mark where they plug in ("gap:").
//
// The services live as long as this component, which is until the engine stops. Main thread only.

#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "sdk/core/ServicesForward.h"

namespace ZRCore {

class Bootstrap : public engine::MonoBehaviour {
public:
    static constexpr std::string_view EXCEPTION_TYPE_KEY = "exception_type";
    static constexpr std::string_view EXCEPTION_TYPE = "bootstrap_initialisation";
    // The contexts of the start-up report.
    static constexpr std::string_view BEFORE_LOADING = "before_loading";
    static constexpr std::string_view AFTER_LOADING = "after_loading";

    Bootstrap();
    ~Bootstrap() override;

    // The live start-up component, or null.
    [[nodiscard]] static Bootstrap* Instance() noexcept { return s_instance.Get(); }
    // Raised when a start-up step throws, once the failure is logged and reported and before it is
    // thrown on: the report's context and the exception. The launch cannot finish after it, so a
    // host ends the run here rather than wait on the loading screen.
    [[nodiscard]] static ZRCore::Event<std::string_view, const std::exception&>& InitialisationFailed();

    // The boot scene's configuration, set before the component wakes. Only the core-UI interface is
    // required; an unset one leaves its service absent or uninitialised.
    void SetCoreUIInterface(Interface::CoreUIInterface* coreUIInterface);
    void SetInputInterface(Interface::CoreInputInterface* inputInterface);
    // In registration order.
    void SetServerInterfaces(std::vector<engine::Ref<ServerInterface>> serverInterfaces);
    void SetGameSettingsInterface(ZRGameSettings::GameSettingsInterface* gameSettingsInterface);
    // Names the market service; without one there is no market.
    void SetMarketInterface(ZRGameCore::MarketInterface* marketInterface);
    void SetSaveDataInterface(Interface::SaveDataInterface* saveDataInterface);
    void SetGameCoreInterface(ZRGameCore::Interface::GameCoreInterface* gameCoreInterface);
    void SetLoadingInterface(Loading::LoadingInterface* loadingInterface);
    void SetAudioInterface(ZRAudio::Interface::AudioInterface* audioInterface);
    void SetRatingInterface(ZRRating::Interface::RatingInterface* ratingInterface);
    // Switched active by the late step, index 0 first.
    void SetSceneExecutionOrder(std::vector<engine::Ref<engine::GameObject>> sceneExecutionOrder);
    // The upload provider of the boot scene; without one events reach only the debug provider.
    void SetAnalyticsProvider(ZRAnalytics::Analytics::BaseProvider* analyticsProvider);
    void SetAdsInterface(ZRAds::Interface::AdsInterface* adsInterface);

    // The fan-out for focus loss (pause true) and focus gain (false); each service is told only
    // once it exists. Buckets are written only on focus loss, the session check runs only on focus
    // gain.
    void ApplicationPause(bool pause);

    // The names recorded so far; null before the launch sequence has begun.
    [[nodiscard]] const SDKInitAnalyticsUtils* InitAnalyticsUtils() const noexcept {
        return m_sdkInitAnalyticsUtils.get();
    }

protected:
    void Awake() override;
    // Losing focus is the pause: the component has no separate pause handler.
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    // One row of the launch or late sequence: the name it records and the line it logs (either may
    // be empty), and what it does.
    struct Step {
        std::string_view record;
        std::string_view log;
        void (Bootstrap::*run)();
    };
    static const std::vector<Step> LAUNCH_STEPS;
    static const std::vector<Step> CORE_STEPS;
    static const std::vector<Step> LATE_STEPS;

    void Init();
    void InitAfterLoading();
    void RunSteps(const std::vector<Step>& steps);
    // A failure is reported under the context and thrown on.
    void RunGuarded(const std::vector<Step>& steps, std::string_view context);
    void ReportFailure(const std::exception& exception, std::string_view context) const;

    void InitNTPTime();
    void InitDebugger();
    void InitCore();
    void InitCoreRequests();
    void InitEventsQueue();
    void InitSaveData();
    void InitAppDelegateLoudspeaker();
    void InitDeviceSettingsManager();
    void InitCoreUI();
    void InitInput();
    void InitNetworkManager();
    void InitIDFAManager();
    void InitTermsOfUseManager();
    void FindMainServer();
    void PublishCore();
    void StartUseStats();
    void SendLocationRequest();
    void SetExistingTrackingEnabled();
    void InitAnalytics();
    void InitAttribution();
    void InitFirebase();
    void InitLoadingSystem();
    void InitGDPR();
    void InitServerSystems();
    void InitGameCore();
    void InitLocalisation();
    void StartEventsQueue();
    void StartLoading();

    void InitAds();
    void InitHuq();
    void InitFacebook();
    void InitRating();
    void InitAudio();
    void InitHaptics();
    void SetCrossLinks();
    void InitSceneExecutionOrder();
    void SendSdkInitialised();
    void SendSuccessfulStartUp();

    // Null, with no message, when no bank type is named; null with an error for a name that no
    // bank kind has.
    [[nodiscard]] std::unique_ptr<ZRGameCore::Bank::BaseBank> CreateBank() const;
    void HandleRecievedMemoryWarning();
    [[nodiscard]] std::vector<ServerInterface*> LiveServerInterfaces() const;

    static inline engine::Ref<Bootstrap> s_instance;

    // Configuration.
    engine::Ref<Interface::CoreUIInterface> m_coreUIInterface;
    engine::Ref<Interface::CoreInputInterface> m_inputInterface;
    std::vector<engine::Ref<ServerInterface>> m_serverInterfaces;
    engine::Ref<ZRGameSettings::GameSettingsInterface> m_gameSettingsInterface;
    engine::Ref<ZRGameCore::MarketInterface> m_marketInterface;
    engine::Ref<Interface::SaveDataInterface> m_saveDataInterface;
    engine::Ref<ZRGameCore::Interface::GameCoreInterface> m_gameCoreInterface;
    engine::Ref<Loading::LoadingInterface> m_loadingInterface;
    engine::Ref<ZRAudio::Interface::AudioInterface> m_audioInterface;
    engine::Ref<ZRRating::Interface::RatingInterface> m_ratingInterface;
    std::vector<engine::Ref<engine::GameObject>> m_sceneExecutionOrder;
    engine::Ref<ZRAnalytics::Analytics::BaseProvider> m_analyticsProvider;
    engine::Ref<ZRAds::Interface::AdsInterface> m_adsInterface;

    // What the sequence creates.
    std::unique_ptr<SDKInitAnalyticsUtils> m_sdkInitAnalyticsUtils;
    std::unique_ptr<Utils::NTPServerTimeManager> m_ntpServerTimeManager;
    std::unique_ptr<CoreRequests::CoreRequestsHandler> m_coreRequestsHandler;
    std::unique_ptr<EventsQueue> m_eventsQueue;
    std::unique_ptr<SaveData::SaveDataManager> m_saveDataManager;
    std::unique_ptr<Stats::UseStatsManager> m_useStatsManager;
    engine::Ref<Utils::AppDelegateLoudspeaker> m_appDelegateLoudspeaker;
    engine::Ref<Utils::DeviceSettingsManager> m_deviceSettingsManager;
    std::unique_ptr<UI::CoreUI> m_coreUI;
    engine::Ref<Input::ZRInputController> m_inputController;
    std::unique_ptr<Network::NetworkSettingsManager> m_networkSettingsManager;
    std::unique_ptr<IDFA::ZRIDFAManager> m_idfaManager;
    std::unique_ptr<ZRTermsOfUsePopupManager> m_termsOfUseManager;
    engine::Ref<ServerInterface> m_mainServer;
    std::unique_ptr<ZRAnalytics::Analytics::AnalyticsManager> m_analyticsManager;
    std::unique_ptr<ZRAnalytics::Analytics::EventValidator> m_eventValidator;
    std::unique_ptr<ZRAttribution::Attribution::AttributionManager> m_attributionManager;
    std::unique_ptr<ZRFirebase::FirebaseManager> m_firebaseManager;
    std::unique_ptr<Loading::LoadingManager> m_loadingManager;
    std::unique_ptr<ZRGDPR::GDPR::GDPRManager> m_gdprManager;
    std::unique_ptr<ServerManager> m_serverManager;
    std::unique_ptr<ZRGameSettings::GameSettingsManager> m_gameSettingsManager;
    engine::InterfaceRef<ZRGameCore::IMarket> m_market;
    std::unique_ptr<ZRGameCore::Progress::ProgressManager> m_progressManager;
    std::unique_ptr<ZRGameCore::Bank::BaseBank> m_baseBank;
    std::unique_ptr<ZRLocalisation::Localisation::TextManager> m_textManager;
    engine::Ref<ZRAds::Ads::AdsManager> m_adsManager;
    std::unique_ptr<Huq::HuqManager> m_huqManager;
    std::unique_ptr<Facebook::FacebookManager> m_facebookManager;
    std::unique_ptr<ZRRating::Rating::RatingsManager> m_ratingsManager;
    std::unique_ptr<ZRAudio::AudioManager> m_audioManager;
    engine::Ref<ZRHaptics::Haptics::HapticsManager> m_hapticsManager;
    ZRCore::Subscription m_memoryWarning;
};

}  // namespace ZRCore
