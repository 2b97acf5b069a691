/*
 * Brings the SDK up by running tables of steps in order, then passes pause, resume and quit on to
 * the services those steps made. Awake claims the single instance and runs LAUNCH_STEPS, whose
 * last step starts the loading manager; that manager's callback, InitAfterLoading, runs
 * LATE_STEPS. The steps share their results through members, and many use what an earlier step
 * made without checking it, so the table order is also the dependency order. Each injected
 * interface has to be set before the step that reads it. A step that throws a standard exception
 * is reported, and the rest of its table does not run.
 */
#include "sdk/core/Bootstrap.h"

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Format.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/vendors/remoteconfig/CrashReporter.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/providers/AdsProviderRegistry.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/Attribution/AttributionManager.h"
#include "sdk/analytics/BaseProvider.h"
#include "sdk/analytics/EventValidator.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Time/NTPServerTimeManager.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/EventsQueue.h"
#include "sdk/core/IDFA/ZRIDFAManager.h"
#include "sdk/core/Input/ZRInputController.h"
#include "sdk/core/Interface/CoreInputInterface.h"
#include "sdk/core/Interface/CoreUIInterface.h"
#include "sdk/core/Interface/SaveDataInterface.h"
#include "sdk/core/Loading/LoadingInterface.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Network/NetworkSettingsManager.h"
#include "sdk/core/SDKInitAnalyticsUtils.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/ServerInterface.h"
#include "sdk/core/ServerManager.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/UI/CoreUI.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/ZRTermsOfUsePopupManager.h"
#include "sdk/economy/Bank/BaseBank.h"
#include "sdk/economy/Bank/LocalBank.h"
#include "sdk/economy/Bank/VornaBank.h"
#include "sdk/economy/Interface/GameCoreInterface.h"
#include "sdk/economy/Interface/MarketInterface.h"
#include "sdk/economy/Progress/ProgressManager.h"
#include "sdk/services/Audio/AudioInterface.h"
#include "sdk/services/Audio/AudioManager.h"
#include "sdk/services/CoreRequests/CoreRequestsHandler.h"
#include "sdk/services/Device/AppDelegateLoudspeaker.h"
#include "sdk/services/Device/DeviceSettingsManager.h"
#include "sdk/services/Facebook/FacebookManager.h"
#include "sdk/services/GDPR/GDPRManager.h"
#include "sdk/services/Haptics/HapticsManager.h"
#include "sdk/services/Huq/HuqManager.h"
#include "sdk/services/Localisation/TextManager.h"
#include "sdk/services/Rating/RatingInterface.h"
#include "sdk/services/Rating/RatingsManager.h"
#include "sdk/settings/FirebaseManager.h"
#include "sdk/settings/GameSettingsInterface.h"
#include "sdk/settings/GameSettingsManager.h"

namespace ZRCore {

namespace {

using Debugging::Debugger;
using ZRGameCore::Bank::BaseBank;

void Log(std::string_view text) { Debugger::Log(text, SharedSystems::CORE); }

// A new object at the scene root that survives scene loads, with one component of type T.
template <std::derived_from<engine::Component> T>
T* CreatePersistent(std::string name) {
    // The object is made persistent before the component is added, since a new component wakes at
    // once and should already be on an object that outlives the scene. The engine owns the result,
    // so callers keep a reference to it rather than a unique_ptr.
    engine::GameObject* object = engine::GameObject::Create(std::move(name));
    engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<T>();
}

// The bank kinds that a boot configuration can name, each under its full type name.
struct BankKind {
    // Compared for exact equality with the name the game gives, so renaming a bank class or moving
    // it to another namespace changes the value a configuration has to hold.
    std::string typeName;
    // Makes a new bank on each call and hands ownership to the caller.
    std::function<std::unique_ptr<BaseBank>()> make;
};

// Takes both the name and the factory from the one type argument, so an entry cannot pair one
// bank's name with another bank's constructor.
template <std::derived_from<BaseBank> T>
BankKind KindOf() {
    return {engine::FullTypeName(typeid(T)), [] { return std::make_unique<T>(); }};
}

// The table is built on the first call and shared from then on. A new kind of bank can be chosen
// by name only once it has an entry here.
const std::vector<BankKind>& BankKinds() {
    static const std::vector<BankKind> s_kinds{KindOf<ZRGameCore::Bank::LocalBank>(), KindOf<ZRVorna::VornaBank>()};
    return s_kinds;
}

// The events queue reports its own start-up outcome, with the queue ids it has run as the systems.
void ReportEventsQueueStartup(bool isInitialised, std::string_view context, const EventsQueue::StartupRecord& record) {
    // A recorder of its own, started at the queue's start time, keeps the queue's duration and ids
    // apart from those that the launch collects in m_sdkInitAnalyticsUtils.
    SDKInitAnalyticsUtils recorder(record.startTime);
    for (const std::string& queueId : record.queueIds) recorder.AddInitialisedSystem(queueId);
    recorder.SendSDKInitEvent(isInitialised, context);
}

}  // namespace

// clang-format off
const std::vector<Bootstrap::Step> Bootstrap::LAUNCH_STEPS{
    {"NTPTime",       "",                                  &Bootstrap::InitNTPTime},
    {"debugger",      "",                                  &Bootstrap::InitDebugger},
    {"core",          "Bootstrap - InitCore",              &Bootstrap::InitCore},
    {"analytics",     "Bootstrap - InitAnalytics",         &Bootstrap::InitAnalytics},
    {"attribution",   "Bootstrap - InitAttribution",       &Bootstrap::InitAttribution},
    {"firebase",      "Bootstrap - InitFirebase",          &Bootstrap::InitFirebase},
    {"loadingSystem", "Bootstrap - InitLoadingSystems",    &Bootstrap::InitLoadingSystem},
    {"gdpr",          "Bootstrap - InitGDPR",              &Bootstrap::InitGDPR},
    {"serverSystems", "Bootstrap - InitServerSystems",     &Bootstrap::InitServerSystems},
    {"gameCore",      "Bootstrap - InitGameCore",          &Bootstrap::InitGameCore},
    {"localisation",  "Bootstrap - InitLocalisation",      &Bootstrap::InitLocalisation},
    {"",              "",                                  &Bootstrap::StartEventsQueue},
    {"",              "",                                  &Bootstrap::StartLoading},
};

// The sub-steps of "core"; only the app-lifecycle bridge records a name of its own, so a failure
// after it reports that bridge as the failed system.
const std::vector<Bootstrap::Step> Bootstrap::CORE_STEPS{
    {"",                       "",                                  &Bootstrap::InitCoreRequests},
    {"",                       "Bootstrap - InitEventsQueue",       &Bootstrap::InitEventsQueue},
    {"",                       "Bootstrap - InitSaveDataManager",   &Bootstrap::InitSaveData},
    {"appDelegateLoudspeaker", "",                                  &Bootstrap::InitAppDelegateLoudspeaker},
    {"",                       "",                                  &Bootstrap::InitDeviceSettingsManager},
    {"",                       "",                                  &Bootstrap::InitCoreUI},
    {"",                       "",                                  &Bootstrap::InitInput},
    {"",                       "",                                  &Bootstrap::InitNetworkManager},
    {"",                       "",                                  &Bootstrap::InitIDFAManager},
    {"",                       "",                                  &Bootstrap::InitTermsOfUseManager},
    {"",                       "",                                  &Bootstrap::FindMainServer},
    {"",                       "",                                  &Bootstrap::PublishCore},
    {"",                       "",                                  &Bootstrap::StartUseStats},
    {"",                       "",                                  &Bootstrap::SendLocationRequest},
    {"",                       "",                                  &Bootstrap::SetExistingTrackingEnabled},
};

// Run once loading calls back. The services come first, then the links between them, then the
// scene objects that may use them, and the two announcements last, so that listeners hear of a
// finished SDK.
const std::vector<Bootstrap::Step> Bootstrap::LATE_STEPS{
    {"adsManager", "Bootstrap - InitAds",      &Bootstrap::InitAds},
    {"huq",        "Bootstrap - InitHuq",      &Bootstrap::InitHuq},
    {"facebook",   "Bootstrap - InitFacebook", &Bootstrap::InitFacebook},
    {"rating",     "Bootstrap - InitRating",   &Bootstrap::InitRating},
    {"audio",      "Bootstrap - InitAudio",    &Bootstrap::InitAudio},
    {"haptics",    "Bootstrap - InitHaptics",  &Bootstrap::InitHaptics},
    {"",           "",                         &Bootstrap::SetCrossLinks},
    {"",           "",                         &Bootstrap::InitSceneExecutionOrder},
    {"",           "",                         &Bootstrap::SendSdkInitialised},
    {"",           "",                         &Bootstrap::SendSuccessfulStartUp},
};
// clang-format on

Bootstrap::Bootstrap() = default;

// Only the launching instance made services; the facade forwards to them, so it lets them go first.
Bootstrap::~Bootstrap() {
    // Init is the one place that sets this pointer, and a duplicate returns from Awake before
    // reaching it. Non-null therefore marks the launching instance, even when one of its steps
    // threw. The destructor's body runs before the members go, so the services still exist during
    // the withdrawal.
    if (m_sdkInitAnalyticsUtils) Umbrella::Withdraw();
}

// The event is a local static, so a listener can subscribe before any Bootstrap exists, whatever
// the order in which static objects are built. Handlers run inside the catch block and get the
// exception by reference, so they should copy what they want to keep.
ZRCore::Event<std::string_view, const std::exception&>& Bootstrap::InitialisationFailed() {
    static ZRCore::Event<std::string_view, const std::exception&> event;
    return event;
}

// The one interface the launch cannot do without: InitEventsQueue throws when it is missing. Like
// the other setters this only stores the value, so a change made after the steps that read it does
// not reach the services they set up.
void Bootstrap::SetCoreUIInterface(Interface::CoreUIInterface* coreUIInterface) { m_coreUIInterface = coreUIInterface; }

// Optional. Without it InitInput makes no controller, and PublishCore has none to hand on.
void Bootstrap::SetInputInterface(Interface::CoreInputInterface* inputInterface) { m_inputInterface = inputInterface; }

// Optional. Without it the settings manager is still made and published, but its Initialise is not
// called.
void Bootstrap::SetGameSettingsInterface(ZRGameSettings::GameSettingsInterface* gameSettingsInterface) {
    m_gameSettingsInterface = gameSettingsInterface;
}

// Read by InitSaveData and again by InitServerSystems, so it has to be set before the core steps,
// not just before the server ones.
void Bootstrap::SetMarketInterface(ZRGameCore::MarketInterface* marketInterface) {
    m_marketInterface = marketInterface;
}

void Bootstrap::SetSaveDataInterface(Interface::SaveDataInterface* saveDataInterface) {
    m_saveDataInterface = saveDataInterface;
}

// Read at two moments: CreateBank asks it for the bank type during the launch, and SetCrossLinks
// hands it to the bank after loading. It should stay alive until then.
void Bootstrap::SetGameCoreInterface(ZRGameCore::Interface::GameCoreInterface* gameCoreInterface) {
    m_gameCoreInterface = gameCoreInterface;
}

void Bootstrap::SetLoadingInterface(Loading::LoadingInterface* loadingInterface) {
    m_loadingInterface = loadingInterface;
}

// The audio, ads and rating interfaces are first read in LATE_STEPS, so these three can still be
// set while loading is under way.
void Bootstrap::SetAudioInterface(ZRAudio::Interface::AudioInterface* audioInterface) {
    m_audioInterface = audioInterface;
}

void Bootstrap::SetAdsInterface(ZRAds::Interface::AdsInterface* adsInterface) { m_adsInterface = adsInterface; }

void Bootstrap::SetRatingInterface(ZRRating::Interface::RatingInterface* ratingInterface) {
    m_ratingInterface = ratingInterface;
}

void Bootstrap::SetAnalyticsProvider(ZRAnalytics::Analytics::BaseProvider* analyticsProvider) {
    m_analyticsProvider = analyticsProvider;
}

// The order matters: FindMainServer takes the first main server in it, and servers are registered
// in the same order.
void Bootstrap::SetServerInterfaces(std::vector<engine::Ref<ServerInterface>> serverInterfaces) {
    m_serverInterfaces = std::move(serverInterfaces);
}

void Bootstrap::SetSceneExecutionOrder(std::vector<engine::Ref<engine::GameObject>> sceneExecutionOrder) {
    m_sceneExecutionOrder = std::move(sceneExecutionOrder);
}

void Bootstrap::Awake() {
    // A second Bootstrap removes its whole object, not just this component. It returns before
    // Init, so it has no recorder and no services, and its destructor leaves the facade alone.
    if (s_instance) {
        Destroy(gameObject());
        return;
    }
    // Claimed before Init, so a copy that wakes while the steps run already finds an instance and
    // gives way. The claim also stands when Init throws, so a later copy does not start the launch
    // again beside this one.
    s_instance = this;
    // Only a root object can be kept across scene loads, so the object leaves its parent before
    // DontDestroyOnLoad.
    transform()->SetParent(nullptr);
    DontDestroyOnLoad(gameObject());
    Init();
}

// A copy that is destroying itself has created nothing and tells nothing.
void Bootstrap::OnApplicationFocus(bool hasFocus) {
    // Losing focus counts as a pause and gaining it as a resume: hasFocus false gives pause true.
    if (s_instance == this) ApplicationPause(!hasFocus);
}

// ---- The launch sequence -------------------------------------------------------------------------

void Bootstrap::Init() {
    Log("Bootstrap - Init");
    // Made before the first step, because RunSteps writes names into it without a check and
    // because the start time should cover the whole launch.
    m_sdkInitAnalyticsUtils = std::make_unique<SDKInitAnalyticsUtils>(SDKInitAnalyticsUtils::Clock::now());
    RunGuarded(LAUNCH_STEPS, BEFORE_LOADING);
}

// Uses the recorder made in Init, so the late systems join the list from the launch and the time
// still counts from its start.
void Bootstrap::InitAfterLoading() {
    Log("Bootstrap - Init after loading");
    RunGuarded(LATE_STEPS, AFTER_LOADING);
}

// Also called from within itself: the "core" step runs CORE_STEPS through here. The name recorded
// by a core step therefore lands between "core" and "analytics", and an exception from a core step
// also ends the launch table.
void Bootstrap::RunSteps(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (!step.log.empty()) Log(step.log);
        // Recorded before the step runs, so the list ends with the system that was being started
        // when something threw. If InitGDPR throws, the last names are "loadingSystem" and "gdpr";
        // if InitSaveData throws, the last one is "core", since that step has no name of its own.
        if (!step.record.empty()) m_sdkInitAnalyticsUtils->AddInitialisedSystem(std::string(step.record));
        (this->*step.run)();
    }
}

void Bootstrap::RunGuarded(const std::vector<Step>& steps, std::string_view context) {
    // The guard sits around a whole table, not around each step or around the nested core table,
    // so a failing core step is reported once, with the context of the launch.
    try {
        RunSteps(steps);
    } catch (const std::exception& exception) {
        ReportFailure(exception, context);
        // Thrown on, after the report: the steps after it need what it failed to make, so none may run.
        throw;
    }
}

void Bootstrap::ReportFailure(const std::exception& exception, std::string_view context) const {
    Debugger::Error(Format("Bootstrap initialisation failed with exception: {0}", exception.what()));
    // Set before RunGuarded throws the exception on, so that a crash report which follows from it
    // can carry the key.
    vendors::remoteconfig::CrashReporter::SetCustomKey(std::string(EXCEPTION_TYPE_KEY), std::string(EXCEPTION_TYPE));
    m_sdkInitAnalyticsUtils->SendSDKInitEvent(false, context);
    // Listeners come last: by then the log line, the crash key and the analytics event are done,
    // and a listener that throws cannot hold them back.
    InitialisationFailed().Invoke(context, exception);
}

void Bootstrap::InitNTPTime() {
    // A manager that already exists is kept and is not initialised a second time.
    if (m_ntpServerTimeManager) return;
    m_ntpServerTimeManager = std::make_unique<Utils::NTPServerTimeManager>();
    m_ntpServerTimeManager->Initialise();
}

void Bootstrap::InitDebugger() { Debugger::Init(SharedSystems::NAMES); }

void Bootstrap::InitCore() { RunSteps(CORE_STEPS); }

void Bootstrap::InitCoreRequests() {
    m_coreRequestsHandler = std::make_unique<CoreRequests::CoreRequestsHandler>();
    m_coreRequestsHandler->Initialise();
}

void Bootstrap::InitEventsQueue() {
    // Required: without it the start-up pop-ups have no order, and the failure should name what is missing.
    if (!m_coreUIInterface) throw ArgumentNullException("m_coreUIInterface");
    // The pop-up priorities are read from the interface once, here. The queue is only built at
    // this point, so that InitTermsOfUseManager can be given it; StartEventsQueue sets it going at
    // the end of the launch.
    m_eventsQueue = std::make_unique<EventsQueue>(m_coreUIInterface->QueuePriorityOrder());
    // A free function that holds nothing of this object. It has to be in place before
    // StartEventsQueue, so that the queue can report how its start went.
    EventsQueue::SetStartupReporter(&ReportEventsQueueStartup);
}

void Bootstrap::InitSaveData() {
    m_saveDataManager = std::make_unique<SaveData::SaveDataManager>();
    m_saveDataManager->Initialise(m_saveDataInterface.Get(), LiveServerInterfaces(), m_marketInterface.Get());
    // Passed as a function rather than a value, because the analytics manager is made only in a
    // later step and the session id can change while the application runs. An empty id is turned
    // into nullopt, so the stats manager can tell "no session yet" from a real id.
    m_useStatsManager = std::make_unique<Stats::UseStatsManager>([] {
        const std::string& sessionId = ZRAnalytics::Analytics::AnalyticsManager::GetGameSessionID();
        return sessionId.empty() ? std::nullopt : std::optional<std::string>(sessionId);
    });
}

void Bootstrap::InitAppDelegateLoudspeaker() {
    m_appDelegateLoudspeaker = CreatePersistent<Utils::AppDelegateLoudspeaker>("AppDelegateLoudspeaker");
    m_appDelegateLoudspeaker->SetReadyForMessages();
    // The handler captures this, so the subscription is held in a member and must not outlast the
    // object.
    m_memoryWarning =
        Utils::AppDelegateLoudspeaker::ReceivedMemoryWarning().Subscribe([this] { HandleRecievedMemoryWarning(); });
}

void Bootstrap::InitDeviceSettingsManager() {
    // Has to come before the IDFA, location, GDPR and server steps, which all use this manager;
    // SendLocationRequest calls it without a check.
    m_deviceSettingsManager = CreatePersistent<Utils::DeviceSettingsManager>("DeviceSettingsManager");
}

void Bootstrap::InitCoreUI() {
    // Must exist before InitLoadingSystem, which asks it for the core canvas without checking the
    // pointer.
    m_coreUI = std::make_unique<UI::CoreUI>();
    m_coreUI->Initialise(m_coreUIInterface.Get());
}

void Bootstrap::InitInput() {
    // Initialise takes the interface by reference, so the empty case has to be ruled out here.
    if (!m_inputInterface) return;
    m_inputController = CreatePersistent<Input::ZRInputController>("ZRInputController");
    m_inputController->Initialise(*m_inputInterface);
}

void Bootstrap::InitNetworkManager() {
    m_networkSettingsManager = std::make_unique<Network::NetworkSettingsManager>();
    m_networkSettingsManager->Initialise(m_coreUIInterface.Get());
}

void Bootstrap::InitIDFAManager() {
    m_idfaManager = std::make_unique<IDFA::ZRIDFAManager>();
    m_idfaManager->Initialise(m_deviceSettingsManager.Get());
}

void Bootstrap::InitTermsOfUseManager() {
    m_termsOfUseManager = std::make_unique<ZRTermsOfUsePopupManager>();
    // The queue is lent, not handed over: this class goes on owning it. InitEventsQueue must
    // therefore have run by now.
    m_termsOfUseManager->Initialise(m_coreUIInterface.Get(), m_eventsQueue.get());
}

void Bootstrap::FindMainServer() {
    for (ServerInterface* serverInterface : LiveServerInterfaces()) {
        // The first live main server wins. With three servers of which the second and third both
        // call themselves main, the second is taken. With none, m_mainServer stays empty and the
        // launch goes on.
        if (serverInterface->IsMainServer()) {
            m_mainServer = serverInterface;
            return;
        }
    }
}

void Bootstrap::PublishCore() {
    // Placed after the steps that make these objects and before the three that end CORE_STEPS, so
    // the work those three start can already reach the core through Umbrella. The pointers are
    // only lent: the objects stay with this class or the engine, which is why the destructor
    // withdraws them.
    Umbrella::InitialiseCoreUmbrella(m_coreRequestsHandler.get(), m_saveDataManager.get(), m_eventsQueue.get(),
                                     m_useStatsManager.get(), m_deviceSettingsManager.Get(), m_coreUI.get(),
                                     m_networkSettingsManager.get(), m_inputController.Get(), m_idfaManager.get(),
                                     m_termsOfUseManager.get(), m_mainServer.Get());
}

void Bootstrap::StartUseStats() { m_useStatsManager->Initialise(); }

void Bootstrap::SendLocationRequest() { m_deviceSettingsManager->SendLocationRequest(); }

void Bootstrap::SetExistingTrackingEnabled() { m_idfaManager->SetExistingTrackingEnabled(); }

void Bootstrap::InitAnalytics() {
    m_analyticsManager = std::make_unique<ZRAnalytics::Analytics::AnalyticsManager>();
    m_eventValidator = std::make_unique<ZRAnalytics::Analytics::EventValidator>();
    m_eventValidator->Initialize();
    // Published before the manager's Initialize, unlike attribution or GDPR, so code that runs
    // during that call can already find both objects through Umbrella. The validator is set up
    // first for the same reason.
    Umbrella::InitialiseAnalyticsUmbrella(m_analyticsManager.get(), m_eventValidator.get());
    m_analyticsManager->Initialize(LiveServerInterfaces(), m_analyticsProvider.Get());
}

void Bootstrap::InitAttribution() {
    m_attributionManager = std::make_unique<ZRAttribution::Attribution::AttributionManager>();
    m_attributionManager->Initialise();
    Umbrella::InitialiseAttributionUmbrella(m_attributionManager.get());
}

// Constructing it is all the set-up done here; afterwards this class only passes it pauses and
// resumes.
void Bootstrap::InitFirebase() { m_firebaseManager = std::make_unique<ZRFirebase::FirebaseManager>(); }

void Bootstrap::InitLoadingSystem() {
    // The core canvas and everything under it (the loading screen, the SDK's pop-ups) stay when the
    // game scene replaces the boot scene.
    if (engine::ui::Canvas* coreCanvas = m_coreUI->GetCoreCanvas()) {
        // When the canvas has a parent, the parent is kept and carries the canvas and its siblings
        // along; a canvas without one is kept itself. With no core canvas, nothing is kept.
        engine::Transform* parent = coreCanvas->transform()->parent();
        DontDestroyOnLoad(parent ? parent->gameObject() : coreCanvas->gameObject());
    }
    // The callback captures this, which holds as long as the loading manager is used only while
    // this object, its owner, is alive. Nothing loads yet: StartLoading begins that.
    m_loadingManager =
        std::make_unique<Loading::LoadingManager>(m_loadingInterface.Get(), [this] { InitAfterLoading(); });
    Umbrella::InitialiseLoading(m_loadingManager.get());
}

void Bootstrap::InitGDPR() {
    m_gdprManager = std::make_unique<ZRGDPR::GDPR::GDPRManager>();
    m_gdprManager->Initialise(m_deviceSettingsManager.Get(), LiveServerInterfaces());
    Umbrella::InitialiseGDPRUmbrella(m_gdprManager.get());
}

void Bootstrap::InitServerSystems() {
    const std::vector<ServerInterface*> serverInterfaces = LiveServerInterfaces();
    // The server manager exists only when there is at least one live server, so code that uses it
    // has to allow for null, as the pause and quit handlers do.
    if (!serverInterfaces.empty()) {
        m_serverManager = std::make_unique<ServerManager>();
        for (ServerInterface* serverInterface : serverInterfaces)
            m_serverManager->RegisterServerInterface(*serverInterface, m_deviceSettingsManager.Get());
    }
    m_gameSettingsManager = std::make_unique<ZRGameSettings::GameSettingsManager>();
    if (m_gameSettingsInterface) m_gameSettingsManager->Initialise(*m_gameSettingsInterface);
    Umbrella::InitialiseGameSettingsUmbrella(m_gameSettingsManager.get());
    // A game without a market ends the step here, so anything added below this line runs only for
    // games that have one.
    if (!m_marketInterface) return;
    m_market = m_marketInterface->GetMarketServer();
    // The interface may have no market to give, and one it gave may be destroyed later, so the
    // reference is tested here and again at each pause.
    if (ZRGameCore::IMarket* market = m_market.Get()) market->Initialise(m_marketInterface.Get());
}

void Bootstrap::InitGameCore() {
    m_progressManager = std::make_unique<ZRGameCore::Progress::ProgressManager>();
    m_baseBank = CreateBank();
    // A missing bank is logged but does not stop the launch. Null is published, and SetCrossLinks
    // and OnApplicationQuit check for it.
    if (!m_baseBank) {
        Debugger::Error(
            "m_marketInterface.GetServerBank() = null, please make sure you have a bank system setup in your server "
            "submodule.");
    }
    Umbrella::InitialiseGameCoreUmbrella(m_progressManager.get(), m_baseBank.get());
}

void Bootstrap::InitLocalisation() {
    m_textManager = std::make_unique<ZRLocalisation::Localisation::TextManager>();
    m_textManager->Initialise();
    Umbrella::InitialiseLocalisationUmbrella(m_textManager.get());
}

// This step and StartLoading record no name, so if either throws, the list of systems still ends
// with "localisation".
void Bootstrap::StartEventsQueue() { m_eventsQueue->Initialise(); }

// Has to stay the last launch step: loading may finish and call InitAfterLoading from inside this
// call, and the late steps rely on everything the launch table makes.
void Bootstrap::StartLoading() { m_loadingManager->Initialise(); }

std::unique_ptr<BaseBank> Bootstrap::CreateBank() const {
    // No game core interface and an empty bank type are treated alike: no bank is made, and
    // InitGameCore logs the result. An unknown name gets an error of its own below as well, so two
    // errors appear in the log for it.
    const std::string bankType = m_gameCoreInterface ? m_gameCoreInterface->GetBankType() : std::string();
    if (bankType.empty()) return nullptr;
    for (const BankKind& kind : BankKinds()) {
        if (kind.typeName == bankType) {
            Debugger::Log("Creating bank: " + bankType, SharedSystems::GAME_CORE);
            return kind.make();
        }
    }
    Debugger::Error("Invalid bank type: " + bankType);
    return nullptr;
}

// ---- The late step -------------------------------------------------------------------------------

void Bootstrap::InitAds() {
    // Comes before the manager is made and initialised, so that it starts with the project's
    // providers already registered.
    ZRAds::Ads::AdsProviderRegistry::RegisterProjectProviders();
    m_adsManager = CreatePersistent<ZRAds::Ads::AdsManager>("AdsManager");
    m_adsManager->Initialise(m_adsInterface.Get());
    Umbrella::InitialiseAdsUmbrella(m_adsManager.Get());
}

void Bootstrap::InitHuq() {
    // An existing manager is kept, so running the step again does not replace it.
    if (!m_huqManager) m_huqManager = std::make_unique<Huq::HuqManager>();
}

void Bootstrap::InitFacebook() { m_facebookManager = std::make_unique<Facebook::FacebookManager>(); }

void Bootstrap::InitRating() {
    m_ratingsManager = std::make_unique<ZRRating::Rating::RatingsManager>();
    m_ratingsManager->Initialise(m_ratingInterface.Get());
    Umbrella::InitialiseRatingUmbrella(m_ratingsManager.get());
}

void Bootstrap::InitAudio() {
    m_audioManager = std::make_unique<ZRAudio::AudioManager>();
    m_audioManager->Initialise(m_audioInterface.Get());
    Umbrella::InitialiseAudioUmbrella(m_audioManager.get());
}

void Bootstrap::InitHaptics() {
    m_hapticsManager = CreatePersistent<ZRHaptics::Haptics::HapticsManager>("Haptics");
    m_hapticsManager->Initialise();
    Umbrella::InitialiseHapticsUmbrella(m_hapticsManager.Get());
}

void Bootstrap::SetCrossLinks() {
    // Runs after the late services are made, so the ads manager hears of completion only when its
    // neighbours exist. The ads object belongs to the engine and can have been destroyed
    // meanwhile, hence the check.
    if (m_adsManager) m_adsManager->CoreInitialisationCompleted();
    // The bank was made during the launch but is initialised only now, after loading; until this
    // step it exists and is published without its set-up.
    if (m_baseBank) m_baseBank->InitialiseBank(m_gameCoreInterface.Get());
}

void Bootstrap::InitSceneExecutionOrder() {
    // Switched on one by one in list order, with unset or destroyed entries skipped. This comes
    // after the services are linked and before SendSdkInitialised, so an object that subscribes as
    // it wakes can still receive that event.
    for (const engine::Ref<engine::GameObject>& sceneObject : m_sceneExecutionOrder)
        if (sceneObject) sceneObject->SetActive(true);
}

void Bootstrap::SendSdkInitialised() { Events::CoreEvents::SendOnSdkInitialisedEvent(); }

// Reached only when the steps before it have returned normally. A table that fails sends its event
// from ReportFailure with false instead.
void Bootstrap::SendSuccessfulStartUp() { m_sdkInitAnalyticsUtils->SendSDKInitEvent(true, AFTER_LOADING); }

// ---- Pause, resume and quit ----------------------------------------------------------------------

void Bootstrap::ApplicationPause(bool pause) {
    // Focus can change before loading has finished or after a step has failed, so each service is
    // tested before it is called. Analytics is told first that a suspend begins or ends, ahead of
    // the listeners and services below; its own pause work follows further down.
    if (m_analyticsManager) m_analyticsManager->AppSuspendHasBegun(pause);
    Events::CoreEvents::SendHighPriorityOnApplicationPauseEvent(pause);
    if (m_useStatsManager) m_useStatsManager->DoOnApplicationPause(pause);
    if (m_progressManager) m_progressManager->DoOnApplicationPause(pause);
    if (m_attributionManager) m_attributionManager->DoOnApplicationPause(pause);
    if (m_analyticsManager) m_analyticsManager->DoOnApplicationPause(pause);
    // Saves on the way out only, not on resume. It comes after stats, progress, attribution and
    // analytics have handled the pause, so that what they change in doing so is there to be saved.
    if (pause && m_saveDataManager) m_saveDataManager->Save();
    if (m_adsManager) m_adsManager->DoOnApplicationPause(pause);
    if (ZRGameCore::IMarket* market = m_market.Get()) market->DoOnApplicationPause(pause);
    if (m_gameSettingsManager) m_gameSettingsManager->DoOnApplicationPause(pause);
    if (m_gdprManager) m_gdprManager->DoOnApplicationPause(pause);
    if (m_coreRequestsHandler) m_coreRequestsHandler->DoOnApplicationPause(pause);
    if (m_serverManager) m_serverManager->DoOnApplicationPause(pause);
    if (m_facebookManager) m_facebookManager->DoOnApplicationPause(pause);
    if (m_firebaseManager) m_firebaseManager->DoOnApplicationPause(pause);
    // On resume only, and after analytics has handled it, so that a session id changed by the
    // resume is the one compared.
    if (!pause && m_useStatsManager) m_useStatsManager->CheckSessionIDChanged();
    Events::CoreEvents::SendLowPriorityOnApplicationPauseEvent(pause);
}

void Bootstrap::OnApplicationQuit() {
    if (s_instance != this) return;
    // Quitting counts as a suspend, so analytics is told before the listeners run, in the same
    // order as for a pause.
    if (m_analyticsManager) m_analyticsManager->AppSuspendHasBegun(true);
    if (m_ntpServerTimeManager) m_ntpServerTimeManager->DoOnApplicationQuit();
    Events::CoreEvents::SendHighPriorityOnApplicationQuitEvent();
    // Analytics' flush comes before the save: the events it closes land in the device store, and
    // an upload it builds empties that store, so saving first would lose the one and send the other
    // again at the next start.
    if (m_analyticsManager) m_analyticsManager->DoOnApplicationQuit();
    if (m_saveDataManager) m_saveDataManager->DoOnApplicationQuit();
    if (m_coreRequestsHandler) m_coreRequestsHandler->DoOnApplicationQuit();
    if (m_serverManager) m_serverManager->DoOnApplicationQuit();
    // Disposed after the save and the servers' quit, so those still meet an open bank.
    // Low-priority quit listeners run after this and should not expect to use it.
    if (m_baseBank) m_baseBank->Dispose();
    Events::CoreEvents::SendLowPriorityOnApplicationQuitEvent();
}

void Bootstrap::HandleRecievedMemoryWarning() {
    // The result is named only so that it is not discarded silently; nothing here waits for the
    // unloading to end.
    [[maybe_unused]] const auto unload = engine::Resources::UnloadUnusedAssets();
}

std::vector<ServerInterface*> Bootstrap::LiveServerInterfaces() const {
    // A snapshot built anew on each call, in the order the servers were set. With three entries
    // whose second is destroyed it holds two pointers, so its positions need not match those in
    // m_serverInterfaces.
    std::vector<ServerInterface*> live;
    for (const engine::Ref<ServerInterface>& serverInterface : m_serverInterfaces)
        // A destroyed or unset component is skipped, so that no service calls into nothing.
        if (serverInterface) live.push_back(serverInterface.Get());
    return live;
}

}  // namespace ZRCore
