#pragma once
// Decides what the current level is and owns the play-mode scenes. A level number becomes a story
// level every few levels, otherwise the next patrol level of the backend level order (completed
// story levels left out, so the order goes on where it stopped). It loads the level asset, derives
// the level's flags, and loads, reuses, pauses and unloads the additive scenes of the play modes.
// It holds the loading screen from its creation until the first play mode has registered and
// settled. Main thread only.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/MinigameType.h"
#include "game/levels/LevelData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "sdk/base/Utils/MonoSingleton.h"
#include "sdk/settings/HalvornGameSettings.h"
#include "sdk/settings/HalvornLevel.h"

class GameLevelOrderManager;
class Minigame;

class LevelManager : public ZRCore::Utils::MonoSingleton<LevelManager> {
public:
    using Callback = std::function<void()>;

    // One registered play-mode scene.
    struct MiniGameScene {
        engine::Scene scene;
        engine::Ref<Minigame> minigame;
        bool isRemovable = true;  // removed by an ordinary clean-up
    };

    static constexpr int DAYS_OF_THE_WEEK = 5;
    static constexpr const char* PATROL_SCENE = "PatrolMinigame";
    static constexpr const char* INTERROGATION_SCENE = "InterrogationMinigame";
    static constexpr const char* CHASE_SCENE = "ChaseMinigame";
    static constexpr const char* VIP_SCENE = "HelicopterScene";
    static constexpr const char* CITY_MAP = "CityMapScene";
    static constexpr const char* LICENSE_SCENE = "LicenseScene";
    static constexpr const char* FOLDER_LOCATION = LevelData::FOLDER_LOCATION;
    // The key under which this manager keeps the loading screen.
    static constexpr const char* LOADING_KEY = "LevelManager";
    // Seconds the first play mode must have been registered before the loading screen goes.
    static constexpr float LOADING_SETTLE_SECONDS = 2.0f;
    // Only the first five are reached: the day counter wraps after DAYS_OF_THE_WEEK.
    static constexpr std::array<const char*, 7> DAYS_OF_WEEK_LOC_KEYS{
        "GameScreen.Monday", "GameScreen.Tuesday",  "GameScreen.Wednesday", "GameScreen.Thursday",
        "GameScreen.Friday", "GameScreen.Saturday", "GameScreen.Sunday"};

    LevelManager();

    // Chooses the current level from the progress and the backend settings.
    void SetCurrentLevel();
    // The story level id of the level number, or the empty text.
    [[nodiscard]] std::string GetPoliceStoryLevel(int currentLevel) const;
    // True for the level ids the game ships ("C01" to "C30").
    [[nodiscard]] bool FilterFunc(const std::string& clientid) const;
    // Counts a VIP level once per level number; whether the current level offers the VIP event.
    bool GetIsVIPLevel();
    [[nodiscard]] std::string GetDayOfWeekString() const;
    [[nodiscard]] const std::shared_ptr<LevelData>& GetLevelData() const noexcept { return m_currentData; }

    // Makes stage the current play mode: reuses, pauses, cleans up or adds scenes as it needs. The
    // callback runs at once, before any scene has finished loading.
    void LoadMinigame(MinigameType stage, const Callback& callback = {});
    void AddScene(const std::string& scene);
    // Unloads the removable play-mode scenes, or all of them when forced, after their clean-up hook.
    void CleanUpAllScenes(bool forceRemoveScenes);
    void UnloadAllScenes() { CleanUpAllScenes(true); }
    // Starts the current play mode when there is one.
    void StartStage();
    // Each play mode registers its scene before its first frame (through Minigame::Registering);
    // the first type registered keeps its record.
    void RegisterMinigame(Minigame* minigame, engine::Scene parentScene, bool isRemovable);

    [[nodiscard]] MinigameType GetCurrentStage() const noexcept { return m_currentStage; }
    [[nodiscard]] Minigame* GetCurrentMiniGame() const noexcept { return m_currentMinigame.Get(); }
    [[nodiscard]] const std::vector<std::string>& LoadedScenes() const noexcept { return m_loadedScenes; }
    [[nodiscard]] bool IsRegistered(MinigameType type) const { return m_spawnedMiniGames.contains(type); }

    // The chase ended, or the driver was let go.
    void CompleteRobbery() noexcept { m_isRobberLevel = false; }
    void OnLevelComplete() { SetCurrentLevel(); }

    [[nodiscard]] bool isRobberLevel() const noexcept { return m_isRobberLevel; }
    [[nodiscard]] bool isPoliceStoryLevel() const noexcept { return m_isPoliceStoryLevel; }
    [[nodiscard]] bool isMoneyTruckLevel() const noexcept { return m_isMoneyTruckLevel; }
    [[nodiscard]] bool isPrizeKeyLevel() const noexcept { return m_isPrizeKeyLevel; }
    [[nodiscard]] bool IsVIPLevel() const noexcept { return m_isVIPLevel; }
    // Cleared when the player turns the helicopter down: the rest of the level is a normal patrol.
    void SetIsVIPLevel(bool isVIPLevel) noexcept { m_isVIPLevel = isVIPLevel; }

protected:
    void Init() override;
    void OnDestroy() override;

private:
    // The patrol level id at level L - D of the order; empty when the order has none.
    [[nodiscard]] std::string PatrolLevelId(int orderLevel);
    // The backend record of the level order at L - D, stage 0; null when the order has no level.
    [[nodiscard]] std::shared_ptr<const ZRFirebase::HalvornLevel> CurrentLevelRecord() const;
    [[nodiscard]] int OrderLevel() const;
    void ResumeRegistered(MinigameType type);
    engine::Routine ReleaseLoadingScreen(engine::Scene scene);

    bool m_isVIPLevel = false;
    engine::Ref<Minigame> m_currentMinigame;
    std::map<MinigameType, MiniGameScene> m_spawnedMiniGames;
    MinigameType m_currentStage = MinigameType::PATROL;
    bool m_firstTimeStartUp = true;
    bool m_isRobberLevel = false;
    bool m_isPoliceStoryLevel = false;
    bool m_isMoneyTruckLevel = false;
    bool m_isPrizeKeyLevel = false;
    std::vector<std::string> m_loadedScenes;
    std::shared_ptr<LevelData> m_currentData;
    std::vector<std::string> VALID_LEVEL_STRINGS;
    std::vector<std::string> VALID_POLICE_STORY_LEVELS;
    engine::Coroutine m_loadingRelease;
    ZRCore::Subscription m_settingsUpdated;
    ZRCore::Subscription m_chaseFailed;
    ZRCore::Subscription m_minigameRegistering;
};
