/*
 * Chooses the level to play and moves the game between its minigame scenes. SetCurrentLevel takes
 * a story level when one is due and otherwise a patrol level from the level order, loads its data
 * and sets the flags that describe it. LoadMinigame resumes a registered patrol or story minigame,
 * or loads a scene, whose minigame becomes current once it announces itself to RegisterMinigame.
 * StartStage starts whichever minigame is current. Init must run before the first minigame scene
 * loads, because it subscribes to that announcement.
 */
#include "game/levels/LevelManager.h"

#include <algorithm>
#include <utility>

#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/levels/GameLevelOrderManager.h"
#include "game/levels/PoliceStoryLevelData.h"
#include "game/levels/ResourceName.h"
#include "game/modes/Minigame.h"
#include "game/save/BucketGameplay.h"
#include "game/screens/GameScreenManager.h"
#include "kit/PrizeBox/PrizeManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/settings/GameSettingsEvents.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

using ZRCore::Debugging::Debugger;

constexpr int LEVEL_ID_COUNT = 30;

ZRVorna::PoliceStorySettings StorySettings() {
    const auto settings = Zarrow::GetGameSettings();
    return settings ? settings->halvornGameSettings.policeStorySettings : ZRVorna::PoliceStorySettings{};
}

GameLevelOrderManager* LevelOrder() { return ZRGameplay::LevelOrderManager::GetTypedInstance<GameLevelOrderManager>(); }

}  // namespace

LevelManager::LevelManager()
    : VALID_POLICE_STORY_LEVELS{"ps_level_cemetery", "ps_level_chase",     "ps_level_construction", "ps_level_heist",
                                "ps_level_hostage",  "ps_level_paramedic", "ps_level_pickup",       "ps_level_pool",
                                "ps_level_tank",     "ps_level_ufo"} {
    for (int id = 1; id <= LEVEL_ID_COUNT; ++id) VALID_LEVEL_STRINGS.push_back(ZRCore::Format("C{0:D2}", id));
}

void LevelManager::Init() {
    m_spawnedMiniGames.clear();
    m_settingsUpdated =
        ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { (void)GetIsVIPLevel(); });
    m_chaseFailed = GameplayEvents::ChaseFailed().Subscribe([this] { CompleteRobbery(); });
    m_minigameRegistering =
        Minigame::Registering().Subscribe([this](Minigame* minigame, engine::Scene scene, bool isRemovable) {
            RegisterMinigame(minigame, scene, isRemovable);
        });
    // Stays registered until ReleaseLoadingScreen takes it off, once the first minigame's scene
    // has loaded.
    if (auto* loading = ZRCore::Umbrella::Loading()) loading->Register(LOADING_KEY, 1.0f, false, true);
}

void LevelManager::OnDestroy() {
    m_settingsUpdated.Reset();
    m_chaseFailed.Reset();
    m_minigameRegistering.Reset();
    MonoSingleton::OnDestroy();
}

void LevelManager::SetCurrentLevel() {
    // Dropped first, so that a failed load leaves no data instead of the last level's.
    m_currentData.reset();
    std::string id = GetPoliceStoryLevel(ZRCore::Umbrella::GameCoreAccess::CurrentLevel());
    m_isPoliceStoryLevel = !id.empty();
    if (!m_isPoliceStoryLevel) id = PatrolLevelId(OrderLevel());

    if (IsPlainResourceName(id)) m_currentData = engine::Resources::Load<LevelData>(FOLDER_LOCATION + id);
    if (!m_currentData) Debugger::Error("Can not find level for: " + id);

    const auto record = CurrentLevelRecord();
    m_isRobberLevel = record && record->IsRobberLevel();
    m_isMoneyTruckLevel = record && record->IsMoneyTruckLevel();
    // The prize box counts levels from 1: the level being prepared is the current index plus one.
    m_isPrizeKeyLevel = ZRGameplay::PrizeManager::WillLevelGiveKey(ZRCore::Umbrella::GameCoreAccess::CurrentLevel() + 1);
    m_isVIPLevel = GetIsVIPLevel();
}

std::string LevelManager::GetPoliceStoryLevel(int currentLevel) const {
    const ZRVorna::PoliceStorySettings settings = StorySettings();
    const int every = settings.policeStoryEveryXLevels;
    // Zero or less turns story levels off; zero would also make the remainder below undefined.
    if (every <= 0) return {};
    // Levels count from 1 here. With a story level every 5 levels, level index 4 is number 5 and
    // takes list index 0, and level index 9 is number 10 and takes list index 1.
    const int number = currentLevel + 1;
    if (number % every != 0) return {};
    std::vector<std::string> list;
    for (const std::string& id : settings.policeStoryLevelOrder)
        if (std::find(VALID_POLICE_STORY_LEVELS.begin(), VALID_POLICE_STORY_LEVELS.end(), id) !=
            VALID_POLICE_STORY_LEVELS.end())
            list.push_back(id);
    const int index = number / every - 1;
    const int size = static_cast<int>(list.size());
    // With 3 valid ids and a story every 5 levels, number 20 has index 3: looping gives 3 % 3 = 0,
    // the first story again, while without looping the empty answer makes it a patrol level. An
    // empty list must leave here, as a remainder by 0 is undefined.
    if (size == 0 || (!settings.policeStoryLevelsLoop && index >= size)) return {};
    return list[static_cast<std::size_t>(index % size)];
}

bool LevelManager::FilterFunc(const std::string& clientid) const {
    return std::find(VALID_LEVEL_STRINGS.begin(), VALID_LEVEL_STRINGS.end(), clientid) != VALID_LEVEL_STRINGS.end();
}

// Counts as well as answers: a VIP level raises the stored total and saves the game. The level is
// stored beside the total, so asking again for the same level, as a settings update does, counts
// nothing more.
bool LevelManager::GetIsVIPLevel() {
    const auto record = CurrentLevelRecord();
    const bool isVIPLevel = record && record->IsVIPLevel();
    const int level = ZRCore::Umbrella::GameCoreAccess::CurrentLevel();
    if (isVIPLevel && level != BucketGameplay::GetVipLevelsLastSet(-1)) {
        BucketGameplay::SetVipLevelsLastSet(level);
        BucketGameplay::SetVipLevels(BucketGameplay::GetVipLevels(0) + 1);
        Zarrow::Save();
    }
    return isVIPLevel;
}

std::string LevelManager::GetDayOfWeekString() const {
    int day = BucketGameplay::GetDayOfWeek(0);
    // A stored day outside the table (an edited save) reads as the first day rather than past the end.
    if (day < 0 || day >= static_cast<int>(DAYS_OF_WEEK_LOC_KEYS.size())) day = 0;
    return Zarrow::GetLocalisedText(DAYS_OF_WEEK_LOC_KEYS[static_cast<std::size_t>(day)]);
}

void LevelManager::LoadMinigame(MinigameType stage, const Callback& callback) {
    m_currentStage = stage;
    switch (stage) {
        case MinigameType::PATROL:
            // A registered patrol is resumed in its own scene instead of loading that scene a
            // second time; only removable minigames are unloaded around it.
            if (IsRegistered(MinigameType::PATROL)) {
                CleanUpAllScenes(false);
                ResumeRegistered(MinigameType::PATROL);
                GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN);
                if (Minigame* patrol = m_spawnedMiniGames[MinigameType::PATROL].minigame.Get()) patrol->CleanUp();
            } else {
                AddScene(PATROL_SCENE);
            }
            break;
        case MinigameType::INTERROGATION:
            // The patrol is paused and its scene kept, so that a later PATROL call can resume it.
            if (IsRegistered(MinigameType::PATROL))
                if (Minigame* patrol = m_spawnedMiniGames[MinigameType::PATROL].minigame.Get()) patrol->Pause();
            AddScene(INTERROGATION_SCENE);
            break;
        case MinigameType::CHASE:
            AddScene(CHASE_SCENE);
            break;
        case MinigameType::POLICE_STORY:
            if (IsRegistered(MinigameType::POLICE_STORY)) {
                CleanUpAllScenes(false);
                ResumeRegistered(MinigameType::POLICE_STORY);
                StartStage();
            } else if (const auto* story = dynamic_cast<const PoliceStoryLevelData*>(m_currentData.get())) {
                AddScene(story->policeScene.GetName());
            } else {
                Debugger::Error("The current level is no story level; no story scene is loaded.");
            }
            break;
        case MinigameType::LICENSE:
            AddScene(LICENSE_SCENE);
            break;
        case MinigameType::VIP:
            CleanUpAllScenes(true);
            AddScene(VIP_SCENE);
            break;
        case MinigameType::CITY_MAP:
            CleanUpAllScenes(true);
            AddScene(CITY_MAP);
            break;
    }
    // Runs when the load has been asked for, not when it is done, and also when no story scene
    // could be loaded.
    if (callback) callback();
}

// Additive loading leaves the scenes already open in place. The load goes on after this returns;
// the new minigame is known only once it registers.
void LevelManager::AddScene(const std::string& scene) {
    (void)engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    m_loadedScenes.push_back(scene);
}

void LevelManager::CleanUpAllScenes(bool forceRemoveScenes) {
    // The types are collected first because erasing from the map inside the loop over it would
    // break the loop.
    std::vector<MinigameType> collected;
    for (const auto& [type, record] : m_spawnedMiniGames)
        if (forceRemoveScenes || record.isRemovable) collected.push_back(type);
    for (const MinigameType type : collected) {
        const MiniGameScene record = m_spawnedMiniGames[type];
        if (Minigame* minigame = record.minigame.Get()) {
            minigame->CleanUp();
            // Its scene is going: until the next play mode registers, none is current.
            if (m_currentMinigame.Get() == minigame) m_currentMinigame = nullptr;
        }
        // The unload finishes later, but the record goes now, so the type can register again.
        if (record.scene.isLoaded()) (void)engine::SceneManager::UnloadSceneAsync(record.scene);
        m_spawnedMiniGames.erase(type);
    }
}

void LevelManager::StartStage() {
    if (Minigame* minigame = m_currentMinigame.Get()) minigame->StartMinigame();
}

void LevelManager::RegisterMinigame(Minigame* minigame, engine::Scene parentScene, bool isRemovable) {
    if (!minigame) return;
    m_currentMinigame = minigame;
    // A type already recorded keeps its first record, yet the newcomer has become current. Only a
    // new record can go on to end the start-up loading.
    if (!m_spawnedMiniGames.try_emplace(minigame->MinigameType(), MiniGameScene{parentScene, minigame, isRemovable})
             .second)
        return;
    if (!m_firstTimeStartUp) return;
    m_firstTimeStartUp = false;
    m_loadingRelease = StartCoroutine(ReleaseLoadingScreen(parentScene));
}

std::string LevelManager::PatrolLevelId(int orderLevel) {
    GameLevelOrderManager* order = LevelOrder();
    if (!order) return {};
    order->SetLevelDataFilter([this](const std::string& id) { return FilterFunc(id); });
    // No valid id in the backend's order: the shipped order stands in, so that a level is always found.
    if (order->GetlevelCount() == 0) {
        Debugger::Error("The level order has no valid level; the shipped order is used.");
        order->UseShippedOrder();
    }
    // Counted again, as the shipped order can be missing or hold no valid id either.
    if (order->GetlevelCount() == 0) return {};
    const std::vector<std::string> scenes = order->GetScenes(orderLevel, 0);
    return scenes.empty() ? std::string() : scenes.front();
}

std::shared_ptr<const ZRFirebase::HalvornLevel> LevelManager::CurrentLevelRecord() const {
    GameLevelOrderManager* order = LevelOrder();
    if (!order || order->GetlevelCount() == 0) return nullptr;
    return order->GetServerLevelData(OrderLevel(), 0);
}

// Story levels take no place in the order, so the finished ones are subtracted: level index 12
// with 2 story levels done is order index 10.
int LevelManager::OrderLevel() const {
    // More story levels counted than levels played (an edited save) would give a negative index.
    return std::max(0, ZRCore::Umbrella::GameCoreAccess::CurrentLevel() - BucketGameplay::GetPoliceStoryLevelsComplete(0));
}

void LevelManager::ResumeRegistered(MinigameType type) {
    Minigame* minigame = m_spawnedMiniGames[type].minigame.Get();
    if (!minigame) return;
    m_currentMinigame = minigame;
    minigame->Play();
}

engine::Routine LevelManager::ReleaseLoadingScreen(engine::Scene scene) {
    float elapsed = 0.0f;
    // Both must hold: the scene is loaded and the settle time has passed. Time counts from the
    // start of the wait, so after a slow load the wait ends at the first check that finds the
    // scene loaded.
    while (!(scene.isLoaded() && elapsed > LOADING_SETTLE_SECONDS)) {
        elapsed += engine::Time::smoothDeltaTime();
        co_await engine::NextFrame{};
    }
    if (auto* loading = ZRCore::Umbrella::Loading()) loading->Unregister(LOADING_KEY);
}
