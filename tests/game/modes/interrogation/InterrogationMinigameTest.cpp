// The interrogation scene over the real game flow: a traffic car handed over by the patrol is
// parked, walked up to and questioned, and each decision plays out to the return to the patrol or
// the end of the level. The test's own animators keep the states short.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/flavour/ResultsFlavourTextManager.h"
#include "game/modes/interrogation/InterrogationMinigame.h"
#include "game/modes/interrogation/InterrogationScene.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/RoadManager.h"
#include "game/patrol/drivers/CharacterController.h"
#include "game/patrol/drivers/CharacterTemplates.h"
#include "game/patrol/drivers/Crime.h"
#include "game/patrol/drivers/DriverData.h"
#include "game/progression/ProgressionManager.h"
#include "kit/Outlines/MeshOutline.h"
#include "platform/engine/Animator.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "tests/game/modes/CountingPausable.h"

namespace {

using C = CharacterController;

// The walk-up lasts WALK seconds, the look to the officer LOOK, every reaction, the ticket and the
// arrest ACT; the idles loop.
constexpr float WALK = 0.5f;
constexpr float LOOK = 0.2f;
constexpr float ACT = 0.4f;

constexpr const char* CHARACTER_ANIMATOR = R"({"name": "Character", "defaultState": "Character-Sit", "states": [
    {"name": "Character-Sit", "length": 0.2, "loop": true}, {"name": "Character-SitLookAt", "length": 0.2},
    {"name": "Character-Friendly", "length": 0.4}, {"name": "Character-Neutral", "length": 0.4},
    {"name": "Character-Bad", "length": 0.4}, {"name": "Character-HappyIdle", "length": 1.0, "loop": true},
    {"name": "Character-SitLookIdle", "length": 1.0, "loop": true},
    {"name": "Character-NervousIdle", "length": 1.0, "loop": true}, {"name": "Character-AngryTicket", "length": 0.4},
    {"name": "Character-Arrested", "length": 0.4}]})";
constexpr const char* RIG_ANIMATOR = R"({"name": "PoliceCamera", "defaultState": "CameraPos-Idle", "states": [
    {"name": "CameraPos-Idle", "length": 1.0, "loop": true}, {"name": "CameraPos-ToCarSedan", "length": 0.5},
    {"name": "CameraPos-ToCarSUV", "length": 0.5}, {"name": "CameraPos-ToCar", "length": 0.5}]})";

using zrtest::CountingPausable;

class InterrogationMinigameTest : public zrtest::GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        InterrogationScene::Register();
        m_assets.Write(std::string(CharacterTemplates::ANIMATOR) + ".json", CHARACTER_ANIMATOR);
        m_assets.Write(std::string(InterrogationScene::RIG_ANIMATOR) + ".json", RIG_ANIMATOR);
        m_assets.Write("Characters/Bob.json", R"({"characterName": "Bob Stone", "age": 40})");
        CharacterTemplates::Register();
        BeforeFlow();
        StartFlow();
        ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
        m_shown = GameplayEvents::ShowInteroUIEvent().Subscribe([this] { ++m_decisionsShown; });
        m_choices = GameplayEvents::PlayerChoiceEvent().Subscribe(
            [this](PlayerChoice choice, bool, MinigameType) { m_choicesRaised.push_back(choice); });
        m_completed = GameplayEvents::MinigameComplete().Subscribe([this](MinigameType type) {
            if (type == MinigameType::INTERROGATION) ++m_interrogationsCompleted;
        });
    }

    // Runs before the game managers start, with the test's content written.
    virtual void BeforeFlow() {}

    // Hands over a highlighted traffic car whose driver has a crime of that type and reacts to it,
    // and starts the interrogation; without doors the car has no window to lower.
    InterrogationMinigame* Interrogate(CrimeType crime, bool withDoors = true) {
        const auto carTemplate =
            engine::TemplateRegistry::Find(std::string(CarManager::CARS_PATH) + std::string(CarManager::CAR_NAMES[0]));
        Car* car = engine::Object::Instantiate<Car>(carTemplate);
        auto driver = std::make_shared<DriverData>();
        driver->m_characterOverrideName = "Bob";
        driver->crimes = {Crime{crime, "Crime"}};
        driver->driverReaction = Crime{crime, "Crime"};
        car->ConfigCar(driver, 0, false);
        car->ToggleOutline(true);  // as its scan left it
        if (!withDoors) car->SetDoorController(nullptr);
        HandOverManager::Instance()->StoreCar(car);
        m_levels->LoadMinigame(MinigameType::INTERROGATION);
        if (!RunUntilRegistered(MinigameType::INTERROGATION)) return nullptr;
        auto* interrogation = dynamic_cast<InterrogationMinigame*>(m_levels->GetCurrentMiniGame());
        if (interrogation && interrogation->SpawnedCharacter())
            m_entered = interrogation->SpawnedCharacter()->GetComponent<engine::Animator>()->stateEntered().Subscribe(
                [this](const std::string& state) { m_states.push_back(state); });
        return interrogation;
    }
    // The states the driver entered since the walk-up began, the sitting he starts in left out.
    [[nodiscard]] std::vector<std::string> StatesPlayed() const {
        std::vector<std::string> played = m_states;
        std::erase(played, std::string(C::ANIM_CHARACTER_SIT));
        return played;
    }
    // The screen's decision, past its interstitial.
    void Decide(PlayerChoice choice) {
        GameplayEvents::SendUIButtonPressEvent(choice, MinigameType::INTERROGATION);
        m_ads->FinishAll();
    }
    [[nodiscard]] int Requested(std::string_view location) const {
        return static_cast<int>(std::count(m_ads->requests.begin(), m_ads->requests.end(), location));
    }
    [[nodiscard]] static int Decisions() { return ResultsFlavourTextManager::Instance()->AmountOfDecisions(); }

    int m_decisionsShown = 0;
    int m_interrogationsCompleted = 0;
    std::vector<PlayerChoice> m_choicesRaised;
    std::vector<std::string> m_states;
    ZRCore::Subscription m_shown;
    ZRCore::Subscription m_choices;
    ZRCore::Subscription m_completed;
    ZRCore::Subscription m_entered;
};

TEST_F(InterrogationMinigameTest, TheStoppedCarIsParkedInTheSetAndItsDriverSeated) {
    InterrogationMinigame* interrogation = Interrogate(CrimeType::BAD);
    ASSERT_NE(interrogation, nullptr);
    Car* car = interrogation->SpawnedCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->gameObject()->scene().name(), LevelManager::INTERROGATION_SCENE);
    EXPECT_EQ(car->transform()->parent()->gameObject()->name(), "CarSpawn");
    EXPECT_EQ(car->body()->position(), car->transform()->parent()->position());
    EXPECT_EQ(car->GetComponent<ZRGameplay::MeshOutline>()->OutlineWidth(), 0.0f)
        << "the parked car is not highlighted";
    ASSERT_NE(interrogation->SpawnedCharacter(), nullptr);
    EXPECT_EQ(interrogation->SpawnedCharacter()->Name(), "Bob Stone");
    EXPECT_EQ(CurrentScreen(), "InterrogationGameScreen(Clone)");
    EXPECT_TRUE(m_levels->GetCurrentMiniGame() == interrogation);
    EXPECT_FALSE(interrogation->transform()->Find("NightLight")->gameObject()->activeSelf())
        << "the day needs no light";
}

// At night the theme's set stands in the scene and the night light is on.
class InterrogationAtNightTest : public InterrogationMinigameTest {
protected:
    static constexpr const char* SET = "Sets/NightSet";

    void BeforeFlow() override {
        m_assets.Write("Themes/City.json",
                       std::string(R"({"clientID": "City", "laneChunks": [{"lanes": 2, "roads": "CityTwoLanes"}],
            "lightingData": ["Themes/Night"], "interrogationEnvironment": ")") +
                           SET + R"(", "interrogationEnvironmentLocalSpawnPos": {"x": 1, "y": 0, "z": 2}})");
        m_assets.Write("Themes/Night.json", R"({"lightingType": 2})");
        engine::TemplateRegistry::Register(SET, [](engine::GameObject& /*root*/) {});
    }
};

TEST_F(InterrogationAtNightTest, TheThemesSetStandsInTheSceneUnderTheNightLight) {
    InterrogationMinigame* interrogation = Interrogate(CrimeType::BAD);
    ASSERT_NE(interrogation, nullptr);
    const engine::Transform* spawn = interrogation->transform()->Find("SceneSpawn");
    ASSERT_NE(spawn, nullptr);
    ASSERT_EQ(spawn->childCount(), 1);
    EXPECT_EQ(spawn->GetChild(0)->localPosition(), engine::Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_TRUE(interrogation->transform()->Find("NightLight")->gameObject()->activeSelf());
}

// The driver turns to the officer once the walk-up ends, reacts to his own crime, then idles.
TEST_F(InterrogationMinigameTest, TheDriversReactionFollowsTheCrimeHeReactsTo) {
    struct Case {
        CrimeType crime;
        std::vector<std::string> states;
    };
    const std::vector<Case> cases{
        {CrimeType::GOOD, {"Character-SitLookAt", "Character-Friendly", "Character-HappyIdle"}},
        {CrimeType::NEUTRAL, {"Character-SitLookAt", "Character-Neutral", "Character-SitLookIdle"}},
        {CrimeType::BAD, {"Character-SitLookAt", "Character-Bad", "Character-NervousIdle"}},
    };
    for (const Case& test : cases) {
        m_states.clear();
        ASSERT_NE(Interrogate(test.crime), nullptr);
        RunFor(WALK / 2.0f);
        EXPECT_TRUE(StatesPlayed().empty()) << "the driver waits for the officer to reach him";
        RunFor(WALK + LOOK + ACT + 0.5f);
        EXPECT_EQ(StatesPlayed(), test.states) << static_cast<int>(test.crime);
        m_levels->LoadMinigame(MinigameType::PATROL);
        RunFrames(2);
    }
}

// Without a window to lower the decisions show in the frame the walk-up ends.
TEST_F(InterrogationMinigameTest, ACarWithoutDoorsShowsTheDecisionsOnceTheWalkUpHasEnded) {
    ASSERT_NE(Interrogate(CrimeType::BAD, false), nullptr);
    RunFor(WALK - 0.1f);
    EXPECT_EQ(m_decisionsShown, 0);
    RunFor(0.2f);
    EXPECT_EQ(m_decisionsShown, 1);
}

// Let go, arrest and bribe count before their animations; a ticket once it has been handed over.
TEST_F(InterrogationMinigameTest, ATicketCountsOnlyOnceItsAnimationHasEnded) {
    struct Case {
        PlayerChoice choice;
        int countedAtOnce;
    };
    for (const Case test : {Case{PlayerChoice::LET_GO, 1}, Case{PlayerChoice::ARREST, 1}, Case{PlayerChoice::BRIBE, 1},
                            Case{PlayerChoice::FINE, 0}}) {
        m_choicesRaised.clear();
        ASSERT_NE(Interrogate(CrimeType::NEUTRAL), nullptr);
        RunFor(WALK + 0.1f);
        const int before = Decisions();
        Decide(test.choice);
        EXPECT_EQ(Decisions() - before, test.countedAtOnce) << static_cast<int>(test.choice);
        EXPECT_EQ(m_choicesRaised, std::vector<PlayerChoice>{test.choice})
            << "the choice goes to the progress bar at once";
        RunFor(ACT + 0.1f);
        EXPECT_EQ(Decisions() - before, 1) << static_cast<int>(test.choice);
        m_levels->LoadMinigame(MinigameType::PATROL);
        RunFrames(2);
    }
}

TEST_F(InterrogationMinigameTest, ADecisionWaitsForItsInterstitialAndOneOfThePatrolIsIgnored) {
    InterrogationMinigame* interrogation = Interrogate(CrimeType::BAD);
    ASSERT_NE(interrogation, nullptr);
    RunFor(WALK + 0.1f);
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::ARREST, MinigameType::PATROL);
    EXPECT_EQ(Requested(AdLocations::INTERSTITIAL_AFTER_INTERROGATION), 0);

    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::ARREST, MinigameType::INTERROGATION);
    EXPECT_EQ(Requested(AdLocations::INTERSTITIAL_AFTER_INTERROGATION), 1);
    EXPECT_EQ(interrogation->Choice(), PlayerChoice::NONE) << "nothing happens before the interstitial has finished";
    m_ads->FinishAll();
    EXPECT_EQ(interrogation->Choice(), PlayerChoice::ARREST);
}

// Let go: the driver leaves, the camera stops following him, and after the transition time and the
// interstitial the game fades back to the patrol it left, which goes on where it stopped.
TEST_F(InterrogationMinigameTest, ALetGoEndsInThePatrolSceneThatWasLeft) {
    Minigame* patrol = m_levels->GetCurrentMiniGame();
    CountingPausable car;
    patrol->RegisterPausable(&car);
    const std::vector<Road*> road = RoadManager::Instance()->GetChunks();
    InterrogationMinigame* interrogation = Interrogate(CrimeType::GOOD);
    ASSERT_NE(interrogation, nullptr);
    EXPECT_EQ(car.paused, 1);
    RunFor(WALK + 0.1f);
    Decide(PlayerChoice::LET_GO);
    RunFor(InterrogationMinigame::TIME_FOLLOWTIME + 0.1f);
    EXPECT_FALSE(interrogation->CameraFollow());
    EXPECT_EQ(Requested(AdLocations::INTERSTITIAL_BEFORE_END), 0);
    RunFor(2.0f);
    ASSERT_EQ(Requested(AdLocations::INTERSTITIAL_BEFORE_END), 1);
    m_ads->FinishAll();
    RunFrames(2);

    EXPECT_EQ(m_interrogationsCompleted, 1);
    EXPECT_FALSE(m_levels->IsRegistered(MinigameType::INTERROGATION));
    EXPECT_EQ(m_levels->GetCurrentMiniGame(), patrol);
    EXPECT_EQ(car.played, 1) << "the patrol's cars drive on";
    EXPECT_EQ(CurrentScreen(), "StartScreen(Clone)");
    EXPECT_EQ(HandOverManager::Instance()->StoredCar(), nullptr) << "the used car is cleared";
    const std::vector<Road*> now = RoadManager::Instance()->GetChunks();
    ASSERT_GE(now.size(), road.size());
    EXPECT_EQ(std::vector<Road*>(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(road.size())), road)
        << "the road laid before goes on, not rebuilt";
    patrol->RemovePausable(&car);
}

// A full bar completes the level from the decision: no interstitial of this play mode and no return
// to the patrol; the level's own end requests the one before the level-complete screen.
TEST_F(InterrogationMinigameTest, AFullBarCompletesTheLevelInsteadOfReturningToThePatrol) {
    ASSERT_NE(Interrogate(CrimeType::BAD), nullptr);
    RunFor(WALK + 0.1f);
    ProgressionManager::Instance()->AddToProgress(ProgressionManager::MAX_LEVELPERCENT);
    const int level = Progress().GetCurrentLevel();
    Decide(PlayerChoice::ARREST);
    RunFor(ACT + 2.1f);
    EXPECT_EQ(Progress().GetCurrentLevel(), level + 1);
    EXPECT_EQ(Requested(AdLocations::INTERSTITIAL_BEFORE_END), 1) << "only the level's end asks for it";
    m_ads->FinishAll();
    RunFrames(2);
    EXPECT_EQ(m_interrogationsCompleted, 0);
}

}  // namespace
