#pragma once
// The game flow over real services: the game's buckets on a real preferences file, the progress
// manager, the remote configuration with the game's settings object and the backend level order,
// all from the test's own resources (levels "C01" to "C05", the story level "ps_level_pool" with
// three decisions, the theme "City" with its lighting and a two-lane chunk set of two templates).
// StartFlow builds the game managers as the game scene holds them, over a gameplay canvas that the
// core UI knows; play-mode scenes of the interrogation and the story register minigames of their
// type. Ads stand in: every request is recorded and finishes when the test says so.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/boot/ProjectSaveDataInterface.h"
#include "game/flow/GameManager.h"
#include "game/levels/GameLevelOrderManager.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelManager.h"
#include "game/modes/Minigame.h"
#include "game/modes/patrol/PatrolScene.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/RoadTemplates.h"
#include "game/screens/GameScreenManager.h"
#include "game/themes/SceneLighting.h"
#include "game/themes/ThemeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/Input/ZRInputController.h"
#include "sdk/core/Interface/CoreInputInterface.h"
#include "sdk/core/Interface/CoreUIInterface.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/UI/CoreUI.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/economy/Progress/ProgressManager.h"
#include "sdk/services/UserInterface/Screen.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "sdk/settings/VornaGameSettingsManager.h"
#include "tests/sdk/settings/RemoteSettingsFixture.h"

namespace zrtest {

// Records each interstitial request and finishes it when told.
class RecordingInterstitials : public ZRCore::Umbrella::AdsAccess {
public:
    RecordingInterstitials() : AdsAccess(nullptr) {}

    [[nodiscard]] bool HasAdsManager() const override { return true; }
    void ShowInterstitialAd(const std::string& location, std::function<void()> finished) override {
        requests.push_back(location);
        if (onRequest) onRequest(location);
        m_pending.push_back(std::move(finished));
    }
    // Reward videos are answered at once with the result a test sets.
    void ShowRewardAd(const std::string& location,
                      std::function<void(ZRAds::Ads::AdsManager::VideoResult)> finished) override {
        rewardLocations.push_back(location);
        if (finished) finished(rewardResult);
    }
    // Finishes every request made so far.
    void FinishAll() {
        for (auto& finished : std::exchange(m_pending, {}))
            if (finished) finished();
    }

    std::vector<std::string> requests;
    std::vector<std::string> rewardLocations;
    ZRAds::Ads::AdsManager::VideoResult rewardResult = ZRAds::Ads::AdsManager::VideoResult::Finished;
    std::function<void(const std::string&)> onRequest;

private:
    std::vector<std::function<void()>> m_pending;
};

class GameFlowFixture : public RemoteSettingsFixture {
protected:
    static constexpr const char* STORY_SCENE = "StoryScene";

    void SetUp() override {
        RemoteSettingsFixture::SetUp();
        engine::PlayerPrefs::Open(m_dataFolder.Path() / "prefs.db");
        m_saveData.Initialise(engine::GameObject::Create("SaveData")->AddComponent<ProjectSaveDataInterface>(), {},
                              nullptr);
        m_useStats = std::make_unique<ZRCore::Stats::UseStatsManager>([] { return std::optional<std::string>(); });
        m_coreUI.Initialise(engine::GameObject::Create("CoreUI")->AddComponent<ZRCore::Interface::CoreUIInterface>());
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, m_useStats.get(), nullptr, &m_coreUI,
                                                 nullptr, MakeInputController(), nullptr, nullptr, m_server);
        m_progress.emplace();
        ZRCore::Umbrella::InitialiseGameCoreUmbrella(&*m_progress, MakeBank());
        auto ads = std::make_unique<RecordingInterstitials>();
        m_ads = ads.get();
        ZRCore::Umbrella::InitialiseAdsUmbrella(std::move(ads));
        ZRCore::Umbrella::InitialiseVornaGameSettingsUmbrella(
            engine::GameObject::Create("Settings")->AddComponent<ZRVorna::VornaGameSettingsManager>());

        LevelData::RegisterRecordTypes();
        PatrolScene::Register();
        RegisterMinigameScene(LevelManager::INTERROGATION_SCENE, MinigameType::INTERROGATION, true);
        RegisterMinigameScene(STORY_SCENE, MinigameType::POLICE_STORY, false);
        for (const std::string_view path : GameScreenManager::ScreenDir)
            engine::TemplateRegistry::Register(std::string(path), [](engine::GameObject& root) {
                root.AddComponent<engine::ui::RectTransform>();
                root.AddComponent<ZRUserInterface::Screen>();
            });
        WriteContent();
    }
    void TearDown() override {
        ZRCore::Umbrella::Withdraw();
        engine::PlayerPrefs::Close();
        RemoteSettingsFixture::TearDown();
    }

    // The input controller the core answers touches from; none unless a fixture needs touches.
    virtual ZRCore::Input::ZRInputController* MakeInputController() { return nullptr; }
    // The bank of the game core; none unless a fixture pays.
    virtual ZRGameCore::Bank::BaseBank* MakeBank() { return nullptr; }

    // The backend's game settings: the story and city-map blocks as JSON members.
    void Settings(const std::string& story, const std::string& cityMap = "{}") const {
        m_assets.Write("FirebaseConfigs/VornaGameSettings.json",
                       R"({"halvornGameSettings": {"themeSettings": {"themeData": [{"clientID": "City", "unlockOnLevel": 0}],
                           "changeThemeEveryXLevels": 3}, "policeStorySettings": )" +
                           story + R"(, "cityMapSettings": )" + cityMap + "}}");
    }
    // The backend level record of an id; extra holds further members.
    void Document(const std::string& id, const std::string& extra = "") const {
        m_assets.Write("FirebaseConfigs/Levels/" + id + ".json",
                       R"({"clientID": ")" + id + "\"" + (extra.empty() ? "" : ", " + extra) + "}");
    }

    // The remote update, then the game scene's managers; the game manager starts in the next frame.
    void StartFlow() {
        ASSERT_TRUE(StartOnline());
        engine::GameObject::Create("ThemeManager")->AddComponent<ThemeManager>();
        engine::GameObject::Create("SceneLighting")->AddComponent<SceneLighting>();
        engine::GameObject* levels = engine::GameObject::Create("LevelManager");
        levels->AddComponent<GameLevelOrderManager>();
        m_levels = levels->AddComponent<LevelManager>();
        m_game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The game manager hands its canvas to the screens when it wakes; made here, it wakes at once.
        engine::GameObject* canvasObject = engine::GameObject::Create("GameplayCanvas");
        canvasObject->AddComponent<engine::ui::RectTransform>();
        auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
        ZRUserInterface::ScreenManager::Instance()->SetRootCanvas(canvas);
        m_coreUI.SetGameplayCanvas(canvas);
    }
    // Runs frames until the play mode of that type has registered; false after a few seconds.
    [[nodiscard]] bool RunUntilRegistered(MinigameType type) const {
        for (int frame = 0; frame < 300 && !m_levels->IsRegistered(type); ++frame) RunFrames(1);
        return m_levels->IsRegistered(type);
    }

    [[nodiscard]] ZRCore::Umbrella::GameCoreAccess::ProgressManagerAccess& Progress() const {
        return *ZRCore::Umbrella::GameCore()->ProgressManager();
    }
    [[nodiscard]] static std::string CurrentScreen() {
        const ZRUserInterface::Screen* screen = ZRUserInterface::ScreenManager::Instance()->GetCurrentScreen();
        return screen ? screen->gameObject()->name() : std::string();
    }
    [[nodiscard]] std::string LevelId() const {
        return m_levels->GetLevelData() ? m_levels->GetLevelData()->clientID : std::string();
    }

    ZRCore::SaveData::SaveDataManager m_saveData;
    std::unique_ptr<ZRCore::Stats::UseStatsManager> m_useStats;
    ZRCore::UI::CoreUI m_coreUI;  // the gameplay canvas, on which the fade pop-up shows
    std::optional<ZRGameCore::Progress::ProgressManager> m_progress;
    RecordingInterstitials* m_ads = nullptr;
    LevelManager* m_levels = nullptr;
    GameManager* m_game = nullptr;

    // A play-mode scene whose one object is a minigame of the type.
    static void RegisterMinigameScene(const std::string& name, MinigameType type, bool removable) {
        engine::SceneRegistry::Register(name, [type, removable] {
            engine::GameObject::Create("Minigame")->AddComponent<Minigame>()->Configure(
                {.type = type, .screen = std::nullopt, .isRemovable = removable});
        });
    }

private:
    void WriteContent() const {
        Settings(R"({"policeStoryEveryXLevels": 0})");
        m_assets.Write("FirebaseConfigs/CoreSettings.json", "{}");
        m_assets.Write("FirebaseConfigs/Levels/LevelOrder.json",
                       R"({"orderedLevelIDs": ["C01", "X99", "C02", "C03", "C04", "C05"]})");
        for (const char* id : {"C01", "X99", "C02", "C03", "C04", "C05"}) {
            Document(id);
            m_assets.Write(std::string("Levels/") + id + ".json",
                           std::string(R"({"$type": "HalvornLevelData", "clientID": ")") + id +
                               R"(", "amountOfLanes": 2})");
        }
        m_assets.Write("Levels/ps_level_pool.json",
                       std::string(R"({"$type": "PoliceStoryLevelData", "clientID": "ps_level_pool",
                           "policeScene": {"m_name": ")") + STORY_SCENE +
                           R"("}, "decisionsList": [{"failTextLocalisedKey": "Fail0"},
                           {"failTextLocalisedKey": "Fail1"}, {"failTextLocalisedKey": "Fail2"}]})");
        m_assets.Write("Themes/City.json", R"({"clientID": "City", "laneChunks": [{"lanes": 2, "roads": "CityTwoLanes"}],
                           "lightingData": ["Themes/Day"]})");
        m_assets.Write("Themes/Day.json", R"({"lightingType": 0})");
        m_assets.Write("Themes/CityTwoLanes.json", std::string(R"({"roads": [")") +
                                                       std::string(RoadTemplates::TWO_LANES_STRAIGHT) + R"(", ")" +
                                                       std::string(RoadTemplates::TWO_LANES_JUNCTION) + R"("]})");
    }
};

}  // namespace zrtest
