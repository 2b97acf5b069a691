/*
 * Drives a level from its start to the results: chooses the opening minigame, moves on when a
 * minigame reports completion, reports stages to the progress manager and resets for the next
 * level. Start and the reset both lead to LoadFirstMinigame, which picks story, city map or
 * patrol. Completion events then pass through MinigameComplete, while CompleteStage closes the
 * stage. Flags such as m_gameStarted carry state between these steps. The progress manager can be
 * absent, so its uses are guarded.
 */
#include "game/flow/GameManager.h"

#include <string>
#include <utility>

#include "game/audio/AudioPlayer.h"
#include "game/audio/ProjectAudioChannels.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "game/flavour/ResultsFlavourTextManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PoliceStoryLevelData.h"
#include "game/modes/Minigame.h"
#include "game/patrol/drivers/RandomDriverManager.h"
#include "game/save/BucketGameplay.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/popups/PopUpFadeTransition.h"
#include "game/themes/SceneLighting.h"
#include "game/themes/ThemeManager.h"
#include "game/tools/ToolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioListener.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AudioAccess.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

using ScreenID = GameScreenManager::ScreenID;
using ZRGameCore::Events::GameCoreEvents;
using ProgressAccess = ZRCore::Umbrella::GameCoreAccess::ProgressManagerAccess;

// Stage and level numbers below 0 stand for the current ones.
constexpr int CURRENT = -1;

// Null without the game-core part; its own calls are guarded without a progress manager.
ProgressAccess* Progress() {
    const auto* gameCore = ZRCore::Umbrella::GameCore();
    return gameCore ? gameCore->ProgressManager() : nullptr;
}

// Without a progress manager the level counts as 0, which also keeps the city map from opening it.
int CurrentLevel() {
    const ProgressAccess* progress = Progress();
    return progress ? progress->GetCurrentLevel() : 0;
}

LevelManager& Levels() { return *LevelManager::Instance(); }

ThemeManager& Themes() { return *ThemeManager::Instance(); }

void DoNothing() {}

}  // namespace

void GameManager::Init() {
    ZRUserInterface::ScreenManager::Instance()->SetRootCanvas(m_canvas.Get());
    AudioPlayer::Setup();
    const auto* audio = ZRCore::Umbrella::Audio();
    // The sound switch lives with the SDK's audio, which starts late; until then sound counts as on.
    engine::AudioListener::SetVolume(!audio || audio->SFXEnabled() ? 1.0f : 0.0f);
    engine::Input::SetMultiTouchEnabled(false);
    m_minigameCompleted = Minigame::Completed().Subscribe([this] { MinigameComplete(); });
}

void GameManager::OnDestroy() {
    m_minigameCompleted.Reset();
    MonoSingleton::OnDestroy();
}

void GameManager::Start() {
    // Progress left in the middle of a level is put back to its first stage, since the level is
    // loaded from its beginning. This comes before the level is set and its data read.
    if (ProgressAccess* progress = Progress(); progress && progress->GetCurrentStage() != 0) progress->OverrideStage(0);
    Levels().SetCurrentLevel();
    LoadFirstMinigame(false);
}

// Shared by the first start and by each level reset. showInt takes effect only on the patrol path,
// where it asks for the delayed rolling-car ad; the story and city map paths ignore it.
void GameManager::LoadFirstMinigame(bool showInt) {
    const auto level = Levels().GetLevelData();
    // Unlocking comes before the branches, so new themes are unlocked whichever minigame opens the
    // level; only the patrol path uses the result, to set up its theme.
    const bool justUnlocked = Themes().UnlockThemes();
    ResultsFlavourTextManager::Instance()->ClearDecisions();
    if (dynamic_cast<const PoliceStoryLevelData*>(level.get())) {
        Themes().SetupPoliceStoryLighting();
        Levels().LoadMinigame(MinigameType::POLICE_STORY, [this] { PushStartScreen(false); });
    } else if (ShouldStartWithCityMap()) {
        // Here the screen is pushed before the load, while the other two paths push it from the
        // load's callback.
        PushStartScreen(true);
        LoadCityMapMinigame();
        SceneLighting::Instance()->SetUpLights();
        return;
    } else {
        Themes().SetupTheme(justUnlocked);
        AddSkyline();
        Levels().LoadMinigame(MinigameType::PATROL, [this, showInt] {
            PushStartScreen(false);
            if (showInt) HandleRollingCarInt();
        });
    }
    SceneLighting::Instance()->SetUpLights();
}

// The city map opens a level once enough levels have passed since it last did. With an interval of
// 5 and level 10 stored, level 14 gives 4 and stays with the patrol, while level 15 gives 5 and
// opens the map. Level 0, missing settings or a disabled integration rule it out.
bool GameManager::ShouldStartWithCityMap() const {
    const int level = CurrentLevel();
    if (level == 0) return false;
    const auto settings = Zarrow::GetGameSettings();
    if (!settings) return false;
    const auto& cityMap = settings->halvornGameSettings.cityMapSettings;
    return cityMap.cityMetagameIntegration &&
           level - BucketGameplay::GetLastLevelStartedWithCityMap(0) >= cityMap.cityMetagameIntegrationAppearsEveryXLevel;
}

void GameManager::PushStartScreen(bool cityMap) {
    const ScreenID screen = cityMap ? ScreenID::START_SCREEN_VARIANT : ScreenID::START_SCREEN;
    // An empty stack has nothing to replace, so the first screen is pushed; later ones replace the
    // current screen.
    if (ZRUserInterface::ScreenManager::Instance()->GetScreenStackCount() == 0) {
        GameScreenManager::PushScreen(screen);
    } else if (!Levels().isPoliceStoryLevel() && m_forceIntoShop) {
        // The shop replacement waits a frame, so it runs after the canvas event below. The screen
        // is captured by value because this method has returned by then.
        StartCoroutine(NextFrameThen([screen] { GameScreenManager::ReplaceWithShop(screen); }));
    } else {
        GameScreenManager::ReplaceScreen(screen);
    }
    ZRCore::Events::CoreEvents::SendOnGameplayCanvasSetEvent();
}

void GameManager::LoadCityMapMinigame() {
    // The level is stored and saved before anything loads, so a restart during the map does not
    // open it again for the same level: the difference is then 0, below any positive interval.
    BucketGameplay::SetLastLevelStartedWithCityMap(CurrentLevel());
    Zarrow::Save();
    Themes().SetupCityMapLighting();
    Levels().LoadMinigame(MinigameType::CITY_MAP);
    Zarrow::ShowInterstitialAd(std::string(AdLocations::INT_META_ENTER), DoNothing);
}

void GameManager::LoadPatrolMinigame() {
    // The inner call runs first, so themes unlocked at this level are known when the theme is set
    // up.
    Themes().SetupTheme(Themes().UnlockThemes());
    SceneLighting::Instance()->SetUpLights();
    // The scenes already loaded are cleared before the patrol is requested; doing it afterwards
    // could take the new scene with them.
    Levels().CleanUpAllScenes(true);
    Levels().LoadMinigame(MinigameType::PATROL, [this] {
        GameScreenManager::ReplaceScreen(ScreenID::PATROLMINIGAMESCREEN);
        StartCoroutine(StartGameOnceThePatrolRegistered());
    });
}

// Can be called several times in a level. The start events and the progress report go out only on
// the first call, until OnLevelProgressCompleted clears the flag, but the level manager's
// StartStage runs on every call.
void GameManager::StartGame() {
    if (!m_gameStarted) {
        GameCoreEvents::SendGameStartedEvent();
        if (Levels().isPoliceStoryLevel()) GameplayEvents::SendPoliceStoryStageStarted();
        if (ProgressAccess* progress = Progress()) progress->StartStage(CURRENT, CURRENT, std::nullopt);
    }
    Levels().StartStage();
    m_gameStarted = true;
}

void GameManager::MinigameComplete() {
    // The stage is read once before the event goes out, so a listener that changes it cannot alter
    // the branch taken below.
    const MinigameType current = Levels().GetCurrentStage();
    GameplayEvents::SendMinigameComplete(current);
    switch (current) {
        case MinigameType::INTERROGATION:
        case MinigameType::CHASE:
        case MinigameType::LICENSE:
        case MinigameType::CITY_MAP:
            PopUpFadeTransition::FadeThrough(PopUpFadeTransition::PATH, [this] {
                // The skyline is made visible again before the patrol loads, in case the finished
                // minigame had it hidden.
                ShowSkyline(true);
                Levels().LoadMinigame(MinigameType::PATROL);
            });
            break;
        case MinigameType::PATROL:
            PopUpFadeTransition::FadeThrough(PopUpFadeTransition::PATH,
                                             [] { Levels().LoadMinigame(MinigameType::INTERROGATION); });
            break;
        // These two do not move on from here; only the completion event above is sent for them.
        case MinigameType::POLICE_STORY:
        case MinigameType::VIP:
            break;
    }
}

// A story level answers what the progress manager says, or false without one, and does not run
// OnLevelProgressCompleted from here. Other levels always answer true and run it even when there
// is no progress manager.
bool GameManager::CompleteStage(bool forceComplete) {
    GameCoreEvents::SendGameplayStageCompleteEvent();
    ProgressAccess* progress = Progress();
    if (const auto* story = dynamic_cast<const PoliceStoryLevelData*>(Levels().GetLevelData().get())) {
        // Forcing completion makes the current stage the last one: at stage 2 of a story with 5
        // decisions the size passed is 3 instead of 5.
        const int levelSize = forceComplete && progress ? progress->GetCurrentStage() + 1
                                                        : static_cast<int>(story->decisionsList.size());
        return progress && progress->CompleteStage(levelSize, CURRENT, CURRENT, std::nullopt);
    }
    m_playedVIP = false;
    // Every patrol level is one stage, so completing it always completes the level.
    if (progress) (void)progress->CompleteStage(1, CURRENT, CURRENT, std::nullopt);
    OnLevelProgressCompleted();
    return true;
}

// Closes a level before its results appear. The day and theme progress are stored before the level
// manager takes up the current level and before listeners hear of the completion. The start flag
// is cleared so that the next StartGame announces itself again.
void GameManager::OnLevelProgressCompleted() {
    m_gameStarted = false;
    IncDay();
    Themes().StoreThemeProgress();
    Levels().SetCurrentLevel();
    GameCoreEvents::SendGameplayLevelCompletedEvent();
    Zarrow::RecordNewPlay();
    m_forceIntoShop = false;
    const int level = CurrentLevel();
    // The ad's callback runs whether or not an ad was shown, so the results are not held up by a
    // missing one. The tool unlock comes between the ad and the results, and its own callback
    // opens the level-complete screen.
    Zarrow::ShowInterstitialAd(std::string(AdLocations::INTERSTITIAL_BEFORE_END), [level] {
        ToolManager::Instance()->TryUnlockTool(level, [] { GameScreenManager::ReplaceScreen(ScreenID::LEVEL_COMPLETE); });
    });
}

void GameManager::IncDay() {
    // The remainder wraps the last day of the week back to day 0.
    BucketGameplay::SetDayOfWeek((BucketGameplay::GetDayOfWeek(0) + 1) % LevelManager::DAYS_OF_THE_WEEK);
}

void GameManager::LevelCompleteReset() {
    PopUpFadeTransition::FadeThrough(PopUpFadeTransition::PATH, [this] { FadeInComplete(); });
}

ZRCore::Event<>& GameManager::LevelResetting() {
    // Created on first use, so a subscriber can reach the event however early it asks, and before
    // a manager exists.
    static ZRCore::Event<> event;
    return event;
}

void GameManager::FadeInComplete() {
    // Listeners are told first, while the old scenes and drivers are still there to be released.
    LevelResetting().Invoke();
    Zarrow::StopSFX(static_cast<int>(ProjectAudioChannels::Channels::CHANNEL_EVENT));
    // The old skyline must go before LoadFirstMinigame runs, since AddSkyline there adds a new one
    // without removing what is present. The parent is switched on again because hiding it would
    // hide the new skyline too.
    RemoveSkyline();
    ShowSkyline(true);
    Levels().CleanUpAllScenes(true);
    // Drivers and scenes are dropped before the unused assets are unloaded, as assets still
    // referenced by them would not count as unused.
    RandomDriverManager::Instance()->UnloadDrivers();
    (void)engine::Resources::UnloadUnusedAssets();
    LoadFirstMinigame(true);
    m_robberChase = false;
}

// Both events go out on every call; sendStartEvent decides only whether the progress manager is
// told of the start.
void GameManager::StartPoliceStoryStage(bool sendStartEvent) {
    GameCoreEvents::SendGameStartedEvent();
    GameplayEvents::SendPoliceStoryStageStarted();
    if (ProgressAccess* progress = Progress(); progress && sendStartEvent)
        progress->StartStage(CURRENT, CURRENT, std::nullopt);
}

void GameManager::FailPoliceStoryStage() {
    GameplayEvents::SendPoliceStoryFail();
    if (ProgressAccess* progress = Progress()) progress->FailStage(CURRENT, CURRENT, std::nullopt);
}

void GameManager::LoadChaseMiniGame(bool robber) {
    // Set before the load, so whatever the load sets running already sees which kind of chase this
    // is.
    m_robberChase = robber;
    Levels().LoadMinigame(MinigameType::CHASE);
}

void GameManager::LoadVIPMiniGame() {
    m_playedVIP = true;
    Themes().SetupVIPLighting();
    Levels().LoadMinigame(MinigameType::VIP);
}

void GameManager::LoadInPassport() { Levels().LoadMinigame(MinigameType::LICENSE); }

void GameManager::AddSkyline() {
    const auto& lighting = Themes().activeLightingData();
    if (!lighting || !m_skyLineParent) return;
    if (const auto skyline = lighting->skyline.Get()) engine::Object::Instantiate(skyline, m_skyLineParent.Get());
}

// Switches the parent object, so the skyline instance below it is kept and can be shown again
// without being rebuilt.
void GameManager::ShowSkyline(bool show) {
    if (m_skyLineParent) m_skyLineParent->gameObject()->SetActive(show);
}

void GameManager::RemoveSkyline() {
    if (!m_skyLineParent) return;
    for (engine::Transform* child : m_skyLineParent->children()) engine::Object::Destroy(child->gameObject());
}

void GameManager::HandleRollingCarInt() { StartCoroutine(RollingCarRoutine()); }

bool GameManager::CanUserInteract() const {
    // Existence is checked first, so the level is asked about only when there is a manager.
    // Without one, interaction is allowed.
    return !(LevelManager::Exist() && (Levels().isRobberLevel() || Levels().IsVIPLevel()));
}

engine::Routine GameManager::RollingCarRoutine() {
    // The wait keeps the ad from covering the patrol at the moment its start screen appears.
    co_await engine::WaitForSeconds{ROLLING_CAR_DELAY};
    Zarrow::ShowInterstitialAd(std::string(AdLocations::INTERSTITIAL_ROLLING_CAR), DoNothing);
}

engine::Routine GameManager::StartGameOnceThePatrolRegistered() {
    // The load's callback comes before the scene has loaded: a game started before the patrol has
    // registered would start no play mode, and one started in the frame it registers would find
    // its scanner not yet settled in its first state; either way the patrol would wait for good.
    do co_await engine::NextFrame{};
    while (!Levels().IsRegistered(MinigameType::PATROL));
    co_await engine::NextFrame{};
    StartGame();
}

// The action is taken by value, so the coroutine owns it across the wait; a reference to the
// caller's temporary would dangle by the next frame.
engine::Routine GameManager::NextFrameThen(Callback action) {
    co_await engine::NextFrame{};
    action();
}
