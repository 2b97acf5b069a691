// A patrol level of the real game, booted offline with the shipped content: the level played
// through by hand, and a seeded level whose world after a fixed number of frames must hash to a
// stored value, so that any change in what a level does shows.
//
// After a change that is meant to alter what a level does, run the determinism test, read the
// new hash it prints and store it in WORLD_HASH with the change.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/cameras/CameraManager.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/modes/interrogation/InterrogationMinigame.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/NumberPlate.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/ScannerController.h"
#include "game/patrol/drivers/Driver.h"
#include "game/progression/ProgressionManager.h"
#include "game/save/BucketGameplay.h"
#include "game/tools/ToolManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "tests/game/boot/OfflineBoot.h"
#include "tests/support/RunUntil.h"

namespace {

using States = ScannerController::ScannerStates;
using Cop = PlayerCar::CopCarState;
using Location = CameraManager::CameraLocation;
using engine::ui::Inspector;

constexpr int SEED = 20240501;
// Long enough for a first boot to wait out its maximum loading time and settle in the game scene.
constexpr int BOOT_FRAMES = 900;
constexpr int LEVEL_FRAMES = 600;
constexpr std::uint64_t WORLD_HASH = 8907547520388619903ull;
constexpr int FINGER = 1;
constexpr float DISTANCE_AHEAD = 20.0f;
// Rams and interrogations enough to fill the bar from the arrest's share of it.
constexpr int MAX_ROUNDS = 8;
constexpr int RAM_FRAMES = 600;
// The buttons a player presses, on the patrol's heads-up screen and on the interrogation screen.
constexpr std::string_view LET_GO = "GameplayCanvas/PatrolGameScreen(Clone)/Buttons/LetGoButton";
constexpr std::string_view PULL_OVER = "GameplayCanvas/PatrolGameScreen(Clone)/Buttons/PullOverButton";
constexpr std::string_view RAM = "GameplayCanvas/PatrolGameScreen(Clone)/Buttons/RamButton";
constexpr std::string_view ARREST = "GameplayCanvas/InterrogationGameScreen(Clone)/DecisionButtons/ArrestButton";

// FNV-1a over the text: stable across runs and platforms.
std::uint64_t HashOf(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

class EndToEndLevelTest : public zrtest::OfflineBootTest {
protected:
    void SetUp() override {
        ZRCore::Random::InitState(SEED);
        OfflineBootTest::SetUp();
        zrtest::StandInForMissingScreens();
        m_shown = GameplayEvents::ShowInteroUIEvent().Subscribe([this] { m_decisionsOffered = true; });
    }

    // Boots for a fixed number of frames, answering the terms of use as the player would.
    void Boot() {
        engine::SceneManager::LoadScene(BootScene::NAME);
        for (int frame = 0; frame < BOOT_FRAMES; ++frame) {
            RunFrames(1);
            zrtest::AcceptTermsOfUse();
        }
        ASSERT_TRUE(zrtest::LoadingCompleted());
        ASSERT_NE(Player(), nullptr);
        ASSERT_NE(Scanner(), nullptr);
    }
    // The player's play tap on the start screen: the patrol plays and its scanner fades in.
    static void StartLevel() {
        ASSERT_TRUE(zrtest::TapTheStartScreen());
        ASSERT_FALSE(zrtest::OnStartScreen()) << "the play mode's screen took over";
        RunFor(1.0f);
    }

    [[nodiscard]] static PlayerCar* Player() { return CarManager::GetCurrentPlayerCar(); }
    [[nodiscard]] static ScannerController* Scanner() { return Player() ? Player()->Scanner() : nullptr; }
    [[nodiscard]] static std::vector<Car*> Traffic() {
        const auto* manager = engine::Object::FindObjectOfType<CarManager>();
        return manager ? manager->SpawnedCars() : std::vector<Car*>{};
    }

    // A traffic car put straight ahead of the patrol car, in its line.
    static void PutAhead(Car& car) {
        engine::Vector3 ahead = Player()->body()->position();
        ahead.z += DISTANCE_AHEAD;
        car.body()->SetPosition(ahead);
        car.transform()->SetPosition(ahead);
    }
    // Holds a finger on the screen until the car ahead is scanned, keeping the scanner on its plate
    // as the player's drag would until the scan has started.
    static bool Scan(Car& car) {
        PutAhead(car);
        const auto* plate = car.GetComponentInChildren<NumberPlate>();
        engine::Input::PressFinger(FINGER, {100.0f, 100.0f});
        for (int frame = 0; frame < 300 && Scanner()->CurrentState() != States::SCANNED; ++frame) {
            if (plate && Scanner()->CurrentState() == States::SEARCHING)
                Scanner()->transform()->LookAt(plate->transform()->position());
            RunFrames(1);
        }
        engine::Input::ReleaseFinger(FINGER);
        return Scanner()->CurrentState() == States::SCANNED && Scanner()->TargetNumberPlate() &&
               Scanner()->TargetNumberPlate()->driver() == car.CarDriver();
    }
    // The first traffic car whose driver has (or has not) a bad crime.
    static Car* CarWithBadCrime(bool bad) {
        for (Car* car : Traffic())
            if (car->CarDriver() && (car->CarDriver()->NumOfCrimesInCategory(CrimeType::BAD) > 0) == bad) return car;
        return nullptr;
    }
    // The first traffic car whose driver has done something wrong: a neutral or a bad crime.
    static Car* Suspect() {
        for (Car* car : Traffic())
            if (const Driver* driver = car->CarDriver();
                driver &&
                driver->NumOfCrimesInCategory(CrimeType::NEUTRAL) + driver->NumOfCrimesInCategory(CrimeType::BAD) > 0)
                return car;
        return nullptr;
    }
    [[nodiscard]] static int CurrentLevel() {
        const auto* gameCore = ZRCore::Umbrella::GameCore();
        return gameCore && gameCore->ProgressManager() ? gameCore->ProgressManager()->GetCurrentLevel() : 0;
    }
    // Whether the button is on the screen and can be pressed.
    [[nodiscard]] static bool Pressable(std::string_view path) {
        const auto buttons = Inspector::Buttons();
        return std::ranges::any_of(buttons,
                                   [path](const auto& button) { return button.path == path && button.interactable; });
    }
    // Waits, as a player does, until the button can be pressed (after its pop-up or cool-down), and
    // presses it.
    [[nodiscard]] static bool Press(std::string_view path) {
        return zrtest::RunFramesUntil([path] { return Pressable(path); }) && Inspector::Click(path);
    }

    [[nodiscard]] static engine::VirtualCamera* Camera(Location location) {
        return CameraManager::Instance()->GetCamera(location);
    }
    [[nodiscard]] static engine::VirtualCamera* CurrentCamera() {
        return CameraManager::Instance()->GetCurrentCamera();
    }
    [[nodiscard]] static bool InterrogationRunning() {
        return LevelManager::Instance()->GetCurrentStage() == MinigameType::INTERROGATION &&
               dynamic_cast<InterrogationMinigame*>(LevelManager::Instance()->GetCurrentMiniGame());
    }
    // Waits for the interrogation of the stopped car to offer its decisions, presses the screen's
    // arrest button, and waits until the game is back on the patrol's start screen or the level has
    // completed.
    bool Interrogate(const Car& stopped, int level) {
        if (!zrtest::RunFramesUntil([this] { return m_decisionsOffered; })) return false;
        m_decisionsOffered = false;
        const auto* interrogation =
            dynamic_cast<InterrogationMinigame*>(LevelManager::Instance()->GetCurrentMiniGame());
        EXPECT_TRUE(interrogation && interrogation->SpawnedCar() == &stopped) << "the stopped car is questioned";
        EXPECT_EQ(CurrentCamera(), Camera(Location::INTERROGATION));
        const bool arrested = Press(ARREST);
        EXPECT_TRUE(arrested) << Inspector::Describe();
        if (!arrested) return false;
        return zrtest::RunFramesUntil([level] {
            return CurrentLevel() > level || (LevelManager::Instance()->GetCurrentStage() == MinigameType::PATROL &&
                                              !LevelManager::Instance()->IsRegistered(MinigameType::INTERROGATION));
        });
    }

    // Every car's place, speed and lane, the patrol car's and the scanner's states and the bar.
    [[nodiscard]] static std::string World() {
        std::string text;
        for (const Car* car : Traffic()) {
            const engine::Vector3 at = car->transform()->position();
            text += fmt::format("car {} {:.4f} {:.4f} {:.4f} speed {:.4f} lane {}\n", car->gameObject()->name(), at.x,
                                at.y, at.z, car->Speed(), car->CurrentLane());
        }
        const engine::Vector3 at = Player()->transform()->position();
        text += fmt::format("player {:.4f} {:.4f} {:.4f} state {}\n", at.x, at.y, at.z,
                            static_cast<int>(Player()->GetCurrentState()));
        text += fmt::format("scanner {} fill {:.4f}\n", static_cast<int>(Scanner()->CurrentState()),
                            Scanner()->ScanProgress());
        text += fmt::format("progress {:.4f}\n", ProgressionManager::Instance()->LevelProgressionPercent());
        return text;
    }

    bool m_decisionsOffered = false;  // by the interrogation, since the last decision
    ZRCore::Subscription m_shown;
};

TEST_F(EndToEndLevelTest, ASeededLevelAlwaysLeavesTheSameWorld) {
    Boot();
    StartLevel();
    RunFrames(LEVEL_FRAMES);
    const std::string world = World();
    EXPECT_EQ(HashOf(world), WORLD_HASH) << "the world after " << LEVEL_FRAMES << " frames now hashes to "
                                         << HashOf(world) << ":\n"
                                         << world;
}

// The level as a player plays it through the screens' buttons: drivers scanned and let go, pulled
// over or rammed, the stopped ones questioned on the interrogation screen until the decisions fill
// the bar and the level completes. The player has earned the pull-over and the ram, which the
// first level keeps locked.
TEST_F(EndToEndLevelTest, AWholePatrolLevelPlaysToItsEnd) {
    Boot();
    BucketGameplay::SetToolsUnlocked({std::string(ToolManager::PA), std::string(ToolManager::RAM)});
    StartLevel();
    ASSERT_EQ(Scanner()->CurrentState(), States::SEARCHING);
    ASSERT_FALSE(Scanner()->IsFadedOut());
    EXPECT_EQ(CurrentCamera(), Camera(Location::CAR_PATROL));
    const int level = CurrentLevel();

    // A good driver is scanned and let go: the bar grows.
    Car* good = CarWithBadCrime(false);
    ASSERT_NE(good, nullptr);
    ASSERT_TRUE(Scan(*good));
    ASSERT_TRUE(Press(LET_GO)) << Inspector::Describe();
    RunFor(3.0f);
    const float afterLetGo = ProgressionManager::Instance()->LevelProgressionPercent();
    EXPECT_GT(afterLetGo, 0.0f);
    EXPECT_EQ(Scanner()->CurrentState(), States::SEARCHING);

    // A bad driver is scanned and asked to pull over until the patrol car stops it.
    Car* bad = CarWithBadCrime(true);
    ASSERT_NE(bad, nullptr);
    ASSERT_TRUE(Scan(*bad));
    int compliant = 0;
    auto compiling = GameplayEvents::DriverCompiling().Subscribe([&compliant] { ++compliant; });
    // The first press asks through the pull-over button, the later ones through the PA in its place;
    // once the driver complies, the buttons leave the screen.
    for (int press = 0; press < 4 && compliant == 0; ++press) {
        ASSERT_TRUE(Press(PULL_OVER)) << Inspector::Describe();
        RunFor(3.0f);
    }
    EXPECT_GT(compliant, 0);
    EXPECT_EQ(Scanner()->CurrentState(), States::WAITING);

    // The stopped driver is questioned and arrested; the game returns to the patrol it left.
    ASSERT_TRUE(Interrogate(*bad, level));
    EXPECT_GT(ProgressionManager::Instance()->LevelProgressionPercent(), afterLetGo);
    StartLevel();
    EXPECT_EQ(CurrentCamera(), Camera(Location::CAR_PATROL));

    // Back on patrol, bad drivers are rammed and questioned until the bar is full.
    for (int round = 0; round < MAX_ROUNDS && CurrentLevel() == level; ++round) {
        ASSERT_TRUE(zrtest::RunFramesUntil([] { return Player()->GetCurrentState() == Cop::PATROL; }));
        ASSERT_TRUE(zrtest::RunFramesUntil([] { return Suspect() != nullptr; }));
        Car* rammed = Suspect();
        ASSERT_TRUE(Scan(*rammed));
        bool finished = false;
        auto ram = GameplayEvents::FinishedRam().Subscribe([&finished] { finished = true; });
        for (int press = 0; press < 4 && !finished; ++press) {
            ASSERT_TRUE(Press(RAM)) << Inspector::Describe();
            (void)zrtest::RunFramesUntil([&finished] { return finished; }, RAM_FRAMES);
        }
        ASSERT_TRUE(finished);
        ASSERT_TRUE(zrtest::RunFramesUntil([level] { return CurrentLevel() > level || InterrogationRunning(); }));
        if (CurrentLevel() > level) break;
        ASSERT_TRUE(Interrogate(*rammed, level));
        if (CurrentLevel() == level) StartLevel();
    }
    EXPECT_GT(CurrentLevel(), level);
}

}  // namespace
